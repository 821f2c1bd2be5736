#pragma once

#include <cstddef>

// The complete default content of the configuration file, with LF line
// ends; Restore Defaults writes it whole.
extern const char defaultConfigText[];
extern const size_t defaultConfigLength;

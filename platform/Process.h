#pragma once

#include <string>

namespace platform {

// Full path of the running program's own executable.
std::string ownExecutable();

// Starts `executable` with no arguments in the current working directory,
// detached from us and without a shell. False when it could not be started.
bool startDetached(const std::string& executable);

} // namespace platform

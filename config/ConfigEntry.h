#pragma once

#include <string>

// Reads the value of the first entry for `key` in the file at `path`
// (a backslash path relative to the working directory). Gives "null" when
// the file cannot be read or has no entry for the key.
std::string getValue(std::string path, std::string key);

// Rewrites the first entry for `key` with `value`. Gives false when the
// file cannot be read, has no entry for the key, or cannot be replaced; the
// file is then left as it was.
bool setValue(std::string path, std::string key, std::string value);

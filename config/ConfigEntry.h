#pragma once

#include <string>
#include <utility>
#include <vector>

// A key is the second word of a line, so a key with a space, a tab or a
// line feed in it, or an empty one, matches no entry.

// Reads the value of the first entry for `key` in the file at `path`
// (a backslash path relative to the working directory, or a full path as
// the system spells it). Gives "null" when the file cannot be read or has
// no entry for the key.
std::string getValue(std::string path, std::string key);

// Rewrites the first entry for `key` with `value`. Gives false when the
// file cannot be read, has no entry for the key, or cannot be replaced; the
// file is then left as it was.
bool setValue(std::string path, std::string key, std::string value);

// getValue for many keys, from one reading of the file: element i is what
// getValue(path, keys[i]) gives.
std::vector<std::string> getValues(std::string path, const std::vector<std::string>& keys);

// The edits (key, value) made one after another as by setValue, with the
// file read once and replaced at most once: the same bytes and the same
// result per edit. The file is not touched when no edit applies. When the
// replace fails, every edit gives false, the old bytes stay, and `why`
// (when given) receives the system's reason; otherwise `why` is left empty.
std::vector<bool> setValues(std::string path, const std::vector<std::pair<std::string, std::string>>& edits,
                            std::string* why = nullptr);

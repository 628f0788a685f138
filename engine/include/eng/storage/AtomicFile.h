#pragma once

#include <sys/types.h>

#include <string>

namespace eng::storage {

// Replaces the file's contents all at once: a reader (or a crash) sees
// either the old contents or the new, never a torn mix. The new file gets
// exactly `mode` as its permissions.
bool writeFileAtomically(const std::string& path, const std::string& contents, mode_t mode);

// The whole file; false when it is missing or unreadable.
bool readWholeFile(const std::string& path, std::string& contents);

}  // namespace eng::storage

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// The folders the game's asset files are read from, addressed by relative
// names such as "default/0.bin" or "tile/12.png". Each name is looked up in
// the folders in order and the first that holds it wins, so files a build
// makes can sit in a folder of their own in front of the checked-in ones.
class Assets {
  public:
    // One folder only.
    static void setRoot(const std::string& folder);
    // The first folder, the one searched first.
    static std::string root();

    // Several folders, searched first to last.
    static void setRoots(const std::vector<std::string>& folders);
    static std::vector<std::string> roots();

    // Full path of a relative asset name: in the first folder that holds it,
    // else in the last folder (so a report names where it was expected).
    static std::string fullPath(const std::string& relativeName);
    static bool exists(const std::string& relativeName);

    // The whole file; empty when the file is missing or unreadable.
    static std::vector<std::uint8_t> readBytes(const std::string& relativeName);
    static std::string readText(const std::string& relativeName);

    // The whole file for one that is read over and over (text files,
    // layouts): kept from the last read and read again only when the file
    // changed since (another file, size or change time). The same pointer
    // comes back while the file stays as it was; null when it is missing or
    // unreadable.
    static std::shared_ptr<const std::vector<std::uint8_t>> readShared(const std::string& relativeName);
};

}  // namespace eng

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The one folder the game's asset files are read from, addressed by relative
// names such as "default/0.bin" or "tile/12.png".
class Assets {
  public:
    static void setRoot(const std::string& folder);
    static std::string root();

    // Full path of a relative asset name (no check that it exists).
    static std::string fullPath(const std::string& relativeName);
    static bool exists(const std::string& relativeName);

    // The whole file; empty when the file is missing or unreadable.
    static std::vector<std::uint8_t> readBytes(const std::string& relativeName);
    static std::string readText(const std::string& relativeName);
};

}  // namespace eng

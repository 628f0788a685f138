#include "eng/Assets.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace eng {

namespace {
std::string& rootFolder() {
    static std::string folder = "assets";
    return folder;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

void Assets::setRoot(const std::string& folder) { rootFolder() = folder; }

const std::string& Assets::root() { return rootFolder(); }

std::string Assets::fullPath(const std::string& relativeName) {
    const std::string& base = rootFolder();
    if (base.empty()) return relativeName;
    if (base.back() == '/') return base + relativeName;
    return base + "/" + relativeName;
}

bool Assets::exists(const std::string& relativeName) { return isRegularFile(fullPath(relativeName)); }

std::vector<std::uint8_t> Assets::readBytes(const std::string& relativeName) {
    const std::string path = fullPath(relativeName);
    if (!isRegularFile(path)) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Assets::readText(const std::string& relativeName) {
    auto bytes = readBytes(relativeName);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace eng

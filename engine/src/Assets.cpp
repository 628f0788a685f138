#include "eng/Assets.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <mutex>

namespace eng {

namespace {
// The texture loader thread resolves names while the main thread may set the
// root, and it may still be reading during exit: the root is guarded and is
// never destroyed.
std::mutex& rootMutex() {
    static std::mutex& mutex = *new std::mutex();
    return mutex;
}

std::string& rootFolder() {
    static std::string& folder = *new std::string("assets");
    return folder;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

void Assets::setRoot(const std::string& folder) {
    std::lock_guard<std::mutex> lock(rootMutex());
    rootFolder() = folder;
}

std::string Assets::root() {
    std::lock_guard<std::mutex> lock(rootMutex());
    return rootFolder();
}

std::string Assets::fullPath(const std::string& relativeName) {
    const std::string base = root();
    if (base.empty()) return relativeName;
    if (base.back() == '/') return base + relativeName;
    return base + "/" + relativeName;
}

bool Assets::exists(const std::string& relativeName) {
    return isRegularFile(fullPath(relativeName));
}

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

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

std::vector<std::string>& rootFolders() {
    static std::vector<std::string>& folders = *new std::vector<std::string>{"assets"};
    return folders;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string inFolder(const std::string& base, const std::string& relativeName) {
    if (base.empty()) return relativeName;
    if (base.back() == '/') return base + relativeName;
    return base + "/" + relativeName;
}
}  // namespace

void Assets::setRoot(const std::string& folder) {
    setRoots({folder});
}

std::string Assets::root() {
    return roots().front();
}

void Assets::setRoots(const std::vector<std::string>& folders) {
    std::lock_guard<std::mutex> lock(rootMutex());
    rootFolders() = folders.empty() ? std::vector<std::string>{""} : folders;
}

std::vector<std::string> Assets::roots() {
    std::lock_guard<std::mutex> lock(rootMutex());
    return rootFolders();
}

std::string Assets::fullPath(const std::string& relativeName) {
    const std::vector<std::string> folders = roots();
    for (const std::string& folder : folders) {
        std::string path = inFolder(folder, relativeName);
        if (isRegularFile(path)) return path;
    }
    return inFolder(folders.back(), relativeName);
}

bool Assets::exists(const std::string& relativeName) {
    return isRegularFile(fullPath(relativeName));
}

std::vector<std::uint8_t> Assets::readBytes(const std::string& relativeName) {
    const std::string path = fullPath(relativeName);
    if (!isRegularFile(path)) return {};
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    // One read of the whole file: the text files are read again for every text.
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::string Assets::readText(const std::string& relativeName) {
    auto bytes = readBytes(relativeName);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace eng

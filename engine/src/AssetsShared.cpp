// Files read over and over are kept in memory and read again only when they
// changed, so a battle's texts and strips do not go to the disk each time.
#include <sys/stat.h>

#include <map>
#include <mutex>

#include "eng/Assets.h"

namespace eng {

namespace {

// What tells one version of a file from the next.
struct Stamp {
    dev_t device;
    ino_t inode;
    off_t size;
    long long changedNs;
    long long modifiedNs;

    bool operator==(const Stamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && changedNs == o.changedNs &&
               modifiedNs == o.modifiedNs;
    }
};

long long Nanos(const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

bool StampOf(const std::string& path, Stamp& out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    out = {st.st_dev, st.st_ino, st.st_size, Nanos(st.st_ctim), Nanos(st.st_mtim)};
    return true;
}

struct Kept {
    Stamp stamp;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
};

}  // namespace

std::shared_ptr<const std::vector<std::uint8_t>> Assets::readShared(const std::string& relativeName) {
    static std::mutex& mutex = *new std::mutex();
    static std::map<std::string, Kept>& kept = *new std::map<std::string, Kept>();
    const std::string path = fullPath(relativeName);
    Stamp stamp{};
    if (!StampOf(path, stamp)) return nullptr;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = kept.find(path);
    if (it != kept.end() && it->second.stamp == stamp) return it->second.bytes;
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(readBytes(relativeName));
    // An empty read of a file that has bytes failed: try again next time.
    if (bytes->empty() && stamp.size > 0) return nullptr;
    kept[path] = {stamp, bytes};
    return bytes;
}

}  // namespace eng

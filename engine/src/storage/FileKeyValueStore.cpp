#include "eng/storage/FileKeyValueStore.h"

#include <sys/stat.h>

#include <cstdio>
#include <utility>

#include "eng/storage/AtomicFile.h"
#include "eng/storage/StoreFileFormat.h"

namespace eng::storage {

FileKeyValueStore::FileKeyValueStore(std::string path, mode_t mode) : path_(std::move(path)), mode_(mode) {
    load();
}

void FileKeyValueStore::load() {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) return;  // first run: nothing stored yet
    // An older or hand-copied file may be readable by others; a secret must
    // not stay so. A file someone made more private stays so, rewrites too.
    const mode_t found = st.st_mode & 0777;
    mode_ &= found;
    if (found != mode_) ::chmod(path_.c_str(), mode_);
    std::string text;
    std::optional<StoreEntries> entries;
    if (readWholeFile(path_, text)) entries = parseStoreFile(text);
    if (entries) {
        values_ = std::move(*entries);
        return;
    }
    // Keep the damaged file for inspection rather than overwrite it at the next set.
    const std::string aside = path_ + ".corrupt";
    std::rename(path_.c_str(), aside.c_str());
}

std::string FileKeyValueStore::get(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

bool FileKeyValueStore::set(const std::string& key, const std::string& value) {
    values_[key] = value;
    return save();
}

bool FileKeyValueStore::erase(const std::string& key) {
    if (values_.erase(key) == 0) return true;
    return save();
}

bool FileKeyValueStore::save() const {
    return writeFileAtomically(path_, formatStoreFile(values_), mode_);
}

}  // namespace eng::storage

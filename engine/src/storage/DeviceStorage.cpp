/*
 * Holds the program's two key-value stores, one plain and one for secrets, backed either by files
 * in a folder or by memory. The first use of plain() or secrets() opens them in the default
 * folder, or in memory if none was set. Both are always replaced together, which ends references
 * handed out earlier.
 */
#include "eng/storage/DeviceStorage.h"

#include <memory>

#include "eng/storage/DataFolder.h"
#include "eng/storage/FileKeyValueStore.h"
#include "eng/storage/MemoryKeyValueStore.h"

namespace eng::storage {

namespace {

struct Stores {
    std::string defaultFolder;
    std::string folder;
    std::unique_ptr<KeyValueStore> plain;
    std::unique_ptr<KeyValueStore> secrets;
};

Stores& stores() {
    static Stores instance;
    return instance;
}

Stores& opened() {
    Stores& s = stores();
    // Checking one store is enough, as they are created as a pair.
    if (s.plain) return s;
    if (s.defaultFolder.empty())
        DeviceStorage::useMemory();
    else
        DeviceStorage::useFolder(s.defaultFolder);
    return s;
}

}  // namespace

// Has no effect on stores that are already open.
void DeviceStorage::setDefaultFolder(const std::string& folder) {
    stores().defaultFolder = folder;
}

bool DeviceStorage::useFolder(const std::string& folder) {
    if (!ensureFolder(folder)) {
        // Falls back to memory so that the stores stay usable, though nothing will be kept after
        // the program ends.
        useMemory();
        return false;
    }
    Stores& s = stores();
    s.folder = folder;
    s.plain = std::make_unique<FileKeyValueStore>(folder + "/" + kPlainFile, 0644);
    s.secrets = std::make_unique<FileKeyValueStore>(folder + "/" + kSecretsFile, 0600);
    return true;
}

void DeviceStorage::useMemory() {
    Stores& s = stores();
    s.folder.clear();
    s.plain = std::make_unique<MemoryKeyValueStore>();
    s.secrets = std::make_unique<MemoryKeyValueStore>();
}

// Empty while memory is in use, and also before the first opening, which this call does not
// trigger.
const std::string& DeviceStorage::folder() {
    return stores().folder;
}

KeyValueStore& DeviceStorage::plain() {
    return *opened().plain;
}

KeyValueStore& DeviceStorage::secrets() {
    return *opened().secrets;
}

void DeviceStorage::moveToSecrets(const std::string& key) {
    KeyValueStore& from = plain();
    if (!from.contains(key)) return;
    KeyValueStore& to = secrets();
    const std::string value = from.get(key);
    // A secret already stored wins over the plain copy, and an empty value needs no moving. If
    // set() fails, the plain copy stays.
    const bool kept = !to.get(key).empty() || value.empty() || to.set(key, value);
    // Only erase the plain copy once the protected one is safely on disk.
    if (kept) from.erase(key);
}

}  // namespace eng::storage

/*
 * Keeps key-value pairs in memory only, so writes cannot fail to be saved. An unknown key reads as
 * an empty string, and erasing one still succeeds.
 */
#include "eng/storage/MemoryKeyValueStore.h"

namespace eng::storage {

std::string MemoryKeyValueStore::get(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

bool MemoryKeyValueStore::set(const std::string& key, const std::string& value) {
    values_[key] = value;
    return true;
}

bool MemoryKeyValueStore::erase(const std::string& key) {
    values_.erase(key);
    return true;
}

}  // namespace eng::storage

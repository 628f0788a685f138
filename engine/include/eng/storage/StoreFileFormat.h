#pragma once

#include <map>
#include <optional>
#include <string>

namespace eng::storage {

using StoreEntries = std::map<std::string, std::string>;

// The text of a store file and back; nothing when the text is damaged.
std::string formatStoreFile(const StoreEntries& entries);
std::optional<StoreEntries> parseStoreFile(const std::string& text);

}  // namespace eng::storage

#pragma once

#include <string>

namespace eng::storage {

// Texts under text keys, kept on the device.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    // The stored text; empty when the key is missing.
    virtual std::string get(const std::string& key) const = 0;
    virtual bool contains(const std::string& key) const = 0;
    // Stores at once; false when it could not be made durable (the value is
    // still kept for this run).
    virtual bool set(const std::string& key, const std::string& value) = 0;
    virtual bool erase(const std::string& key) = 0;
};

}  // namespace eng::storage

#pragma once

#include <map>

#include "eng/storage/KeyValueStore.h"

namespace eng::storage {

// Lives only as long as the process; for headless tests.
class MemoryKeyValueStore : public KeyValueStore {
  public:
    std::string get(const std::string& key) const override;
    bool contains(const std::string& key) const override { return values_.count(key) != 0; }
    bool set(const std::string& key, const std::string& value) override;
    bool erase(const std::string& key) override;

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace eng::storage

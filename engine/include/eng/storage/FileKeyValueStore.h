#pragma once

#include <sys/types.h>

#include <map>
#include <string>

#include "eng/storage/KeyValueStore.h"

namespace eng::storage {

// A store kept in one file, rewritten whole and atomically at every change.
// Each line is key=value with '%', '=' and control bytes percent-escaped, so
// any bytes survive. A file that cannot be read is moved aside to
// "<path>.corrupt" instead of being overwritten. The file gets `mode`, or
// less where the existing file already allows less.
class FileKeyValueStore : public KeyValueStore {
  public:
    FileKeyValueStore(std::string path, mode_t mode);

    std::string get(const std::string& key) const override;
    bool contains(const std::string& key) const override { return values_.count(key) != 0; }
    bool set(const std::string& key, const std::string& value) override;
    bool erase(const std::string& key) override;

    const std::string& path() const { return path_; }

  private:
    void load();
    bool save() const;

    std::string path_;
    mode_t mode_;
    std::map<std::string, std::string> values_;
};

}  // namespace eng::storage

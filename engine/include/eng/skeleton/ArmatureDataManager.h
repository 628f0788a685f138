#pragma once

#include <map>
#include <memory>
#include <string>

#include "eng/skeleton/ArmatureData.h"

namespace eng {

// Figures registered by name, read from a skeleton file and an atlas file.
class ArmatureDataManager {
  public:
    static ArmatureDataManager& shared();

    // Reads both files and registers them under name. A name registered
    // already keeps its data and nothing is read, so callers may register on
    // every use. False (and nothing registered) when a file is missing or
    // breaks the format; lastError() then says which and why.
    bool addArmatureFiles(const std::string& name, const std::string& skeletonFile,
                          const std::string& atlasFile);
    std::shared_ptr<const ArmatureData> find(const std::string& name) const;
    void remove(const std::string& name) { data_.erase(name); }
    void clear() { data_.clear(); }

    const std::string& lastError() const { return lastError_; }

  private:
    bool fail(const std::string& message);

    std::map<std::string, std::shared_ptr<const ArmatureData>> data_;
    std::string lastError_;
};

}  // namespace eng

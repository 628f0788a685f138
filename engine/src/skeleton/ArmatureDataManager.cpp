/*
 * Loads figures from a skeleton file and an atlas file and keeps them by name for the armatures
 * that ask. A figure is stored only after both files parse and every part's region is found in the
 * atlas, so a failed load leaves the map unchanged and its reason in lastError_.
 */
#include "eng/skeleton/ArmatureDataManager.h"

#include "eng/Assets.h"
#include "eng/skeleton/SkeletonParser.h"

namespace eng {

ArmatureDataManager& ArmatureDataManager::shared() {
    static ArmatureDataManager manager;
    return manager;
}

bool ArmatureDataManager::fail(const std::string& message) {
    lastError_ = message;
    return false;
}

bool ArmatureDataManager::addArmatureFiles(const std::string& name, const std::string& skeletonFile,
                                           const std::string& atlasFile) {
    // A name already loaded succeeds at once: the file arguments are not even looked at, so other
    // files cannot replace it.
    if (data_.count(name)) return true;
    if (!Assets::exists(skeletonFile)) return fail("skeleton file missing: " + skeletonFile);
    if (!Assets::exists(atlasFile)) return fail("atlas file missing: " + atlasFile);
    std::string error;
    auto skeleton = parseSkeleton(Assets::readText(skeletonFile), skeletonFile, error);
    if (!skeleton) return fail(error);
    auto atlas = parseAtlas(Assets::readText(atlasFile), atlasFile, error);
    if (!atlas) return fail(error);
    for (const auto& part : skeleton->parts)
        if (!atlas->findRegion(part.region))
            return fail(skeletonFile + ": part \"" + part.name + "\" uses region \"" + part.region +
                        "\", which " + atlasFile + " does not have");
    auto data = std::make_shared<ArmatureData>();
    data->skeleton = std::move(*skeleton);
    data->atlas = std::move(*atlas);
    data_[name] = std::move(data);
    return true;
}

// Callers share ownership of the entry; an unknown name gives null.
std::shared_ptr<const ArmatureData> ArmatureDataManager::find(const std::string& name) const {
    auto it = data_.find(name);
    return it == data_.end() ? nullptr : it->second;
}

}  // namespace eng

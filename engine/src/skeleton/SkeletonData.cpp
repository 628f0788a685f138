/*
 * Finds bones, tracks, animations and atlas regions by linear search, giving the first match. The
 * returned pointers lead into the vectors, so adding elements may invalidate them.
 */
#include "eng/skeleton/SkeletonData.h"

namespace eng {

const BoneTrack* AnimationData::trackOf(int bone) const {
    for (const auto& t : tracks)
        if (t.bone == bone) return &t;
    return nullptr;
}

// Gives an index rather than a pointer, which stays valid while further bones are appended; -1
// means not found.
int SkeletonData::findBone(const std::string& name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return int(i);
    return -1;
}

const AnimationData* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

const AtlasRegion* AtlasData::findRegion(const std::string& name) const {
    for (const auto& r : regions)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace eng

#pragma once

#include <string>
#include <vector>

// A figure's skeleton and atlas as read from their files (format in
// engine/docs/skeleton-format.md).

namespace eng {

// A bone's pose relative to its parent.
struct BoneTransform {
    float x = 0;
    float y = 0;
    float rotation = 0;  // degrees, clockwise
    float scaleX = 1;
    float scaleY = 1;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of a bone before this one; -1 hangs from the origin
    BoneTransform setup;
};

// A picture attached to a bone.
struct PartData {
    std::string name;
    int bone = 0;
    std::string region;
    float x = 0;
    float y = 0;
    float rotation = 0;
    int z = 0;
};

// x, y and rotation add to the setup pose; the scales multiply it.
struct BoneKey {
    float time = 0;
    BoneTransform change;
};

struct BoneTrack {
    int bone = 0;
    std::vector<BoneKey> keys;  // strictly rising times, at least one
};

struct AnimationData {
    std::string name;
    float duration = 0;
    bool loop = true;
    std::vector<BoneTrack> tracks;

    const BoneTrack* trackOf(int bone) const;
};

struct SkeletonBounds {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct SkeletonData {
    SkeletonBounds bounds;
    std::vector<BoneData> bones;
    std::vector<PartData> parts;
    std::vector<AnimationData> animations;

    int findBone(const std::string& name) const;  // -1 when absent
    const AnimationData* findAnimation(const std::string& name) const;
};

struct AtlasRegion {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
};

struct AtlasData {
    std::string image;  // asset name, already joined with the atlas file's folder
    int width = 0;
    int height = 0;
    std::vector<AtlasRegion> regions;

    const AtlasRegion* findRegion(const std::string& name) const;
};

}  // namespace eng

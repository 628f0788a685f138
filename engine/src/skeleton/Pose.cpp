/*
 * Turns an animation and a clock value into one transform per bone. animationTime() first maps the
 * elapsed time into the animation, then samplePose() mixes the neighbouring keys of each bone's
 * track and applies the result to the bone's setup.
 */
#include "eng/skeleton/Pose.h"

#include <cmath>

namespace eng {

namespace {

// Rotation is mixed as a plain number, without wrapping: halfway from 350 to 10 is 180.
BoneTransform lerp(const BoneTransform& a, const BoneTransform& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.rotation, b.rotation), mix(a.scaleX, b.scaleX),
            mix(a.scaleY, b.scaleY)};
}

// Needs at least one key, in rising time order. Times outside the keys hold the first or last one,
// so the search below always stops at a key inside the list.
BoneTransform sampleTrack(const BoneTrack& track, float time) {
    const auto& keys = track.keys;
    if (time <= keys.front().time) return keys.front().change;
    if (time >= keys.back().time) return keys.back().change;
    std::size_t next = 1;
    while (keys[next].time < time) ++next;
    const BoneKey& a = keys[next - 1];
    const BoneKey& b = keys[next];
    return lerp(a.change, b.change, (time - a.time) / (b.time - a.time));
}

// Keys hold changes, not absolute values: offsets and rotation add, scales multiply, so a scale of
// 1 changes nothing.
BoneTransform applyChange(const BoneTransform& setup, const BoneTransform& change) {
    return {setup.x + change.x, setup.y + change.y, setup.rotation + change.rotation,
            setup.scaleX * change.scaleX, setup.scaleY * change.scaleY};
}

}  // namespace

// With a duration of 2, an elapsed 5 gives 1 when looping and 2 when not.
float animationTime(const AnimationData& animation, float elapsed) {
    if (elapsed <= 0 || animation.duration <= 0) return 0;
    if (!animation.loop) return std::min(elapsed, animation.duration);
    return std::fmod(elapsed, animation.duration);
}

// The result has the order of skeleton.bones, and its transforms are not combined with those of
// parent bones.
std::vector<BoneTransform> samplePose(const SkeletonData& skeleton, const AnimationData* animation,
                                      float time) {
    std::vector<BoneTransform> pose;
    pose.reserve(skeleton.bones.size());
    for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
        const BoneTransform& setup = skeleton.bones[i].setup;
        const BoneTrack* track = animation ? animation->trackOf(int(i)) : nullptr;
        pose.push_back(track ? applyChange(setup, sampleTrack(*track, time)) : setup);
    }
    return pose;
}

}  // namespace eng

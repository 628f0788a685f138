#pragma once

#include <vector>

#include "eng/skeleton/SkeletonData.h"

namespace eng {

// Where in an animation a playback stands after elapsed seconds: looping
// animations wrap around, others stop on their last moment.
float animationTime(const AnimationData& animation, float elapsed);

// Every bone's pose relative to its parent at a moment of an animation (in
// bone order); with no animation, the setup pose.
std::vector<BoneTransform> samplePose(const SkeletonData& skeleton, const AnimationData* animation,
                                      float time);

}  // namespace eng

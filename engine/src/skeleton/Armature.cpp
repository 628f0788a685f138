/*
 * Plays keyframe animations on a figure whose bones, atlas and bounds come from a shared,
 * read-only ArmatureData. play() selects an animation and resets the clock, update() advances that
 * clock, and currentPose() turns it into bone transforms on request. Without data the figure has
 * empty bounds and an empty pose.
 */
#include "eng/skeleton/Armature.h"

#include "eng/skeleton/ArmatureDataManager.h"
#include "eng/skeleton/Pose.h"

namespace eng {

Ptr<Armature> Armature::create(const std::string& name) {
    auto armature = eng::create<Armature>();
    if (armature) armature->setData(ArmatureDataManager::shared().find(name));
    return armature;
}

void Armature::setData(std::shared_ptr<const ArmatureData> data) {
    data_ = std::move(data);
    const Rect box = skeletonBounds();
    setContentOrigin(box.origin);
    setContentSize(box.size);
}

// The bounds come from the skeleton data, not from the current pose, so animating does not change
// the node's size.
Rect Armature::skeletonBounds() const {
    if (!data_) return Rect();
    const SkeletonBounds& b = data_->skeleton.bounds;
    return Rect(b.x, b.y, b.width, b.height);
}

// An unknown name leaves the running animation untouched, while naming the current one restarts it
// from 0.
void Armature::play(const std::string& animation) {
    if (!data_) return;
    const AnimationData* found = data_->skeleton.findAnimation(animation);
    if (!found) return;
    animation_ = found;
    current_ = animation;
    elapsed_ = 0;
}

bool Armature::isAnimationDone() const {
    return animation_ && !animation_->loop && elapsed_ >= animation_->duration;
}

// Before any play() the time is 0 and the bones stand in their setup transforms.
std::vector<BoneTransform> Armature::currentPose() const {
    if (!data_) return {};
    const float t = animation_ ? animationTime(*animation_, elapsed_) : 0;
    return samplePose(data_->skeleton, animation_, t);
}

void Armature::update(float seconds) {
    if (!animation_ || seconds <= 0) return;
    elapsed_ += seconds;
    // Looping animations keep the clock small so float time never drifts.
    if (animation_->loop && animation_->duration > 0 && elapsed_ >= animation_->duration * 1000)
        elapsed_ = animationTime(*animation_, elapsed_);
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

}  // namespace eng

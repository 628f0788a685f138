/*
 * Changes a node's position, scale, rotation, opacity or visibility over time. start records the
 * node's present value, and update works out the new one from that record and the progress that
 * Action::step supplies, ending at 1. Moves and jumps also shift their record by whatever else
 * moved the node, so several can act on one node together.
 */
#include "eng/IntervalActions.h"

#include <cmath>

#include "eng/Node.h"

namespace eng {

namespace {
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

std::shared_ptr<MoveTo> MoveTo::create(float seconds, const Vec2& to) {
    return std::make_shared<MoveTo>(toMicros(seconds), to);
}
void MoveTo::start(Node* target) {
    MoveBy::start(target);
    // MoveBy::start has to set from_ first. Working out the delta on each start lets a repeated
    // MoveTo begin from wherever the node then is.
    delta_ = to_ - from_;
}

std::shared_ptr<MoveBy> MoveBy::create(float seconds, const Vec2& delta) {
    return std::make_shared<MoveBy>(toMicros(seconds), delta);
}
void MoveBy::start(Node* target) {
    Action::start(target);
    from_ = last_ = target->getPosition();
}
void MoveBy::update(float t) {
    // Takes in movement from elsewhere since the last update. From 0 with a delta of 100, last_ is
    // 50 at t 0.5; if the node is then pushed to 60, from_ becomes 10 and the move ends at 110. A
    // MoveTo pushed this way misses to_ by the same amount.
    from_ = from_ + (target_->getPosition() - last_);
    last_ = from_ + delta_ * t;
    target_->setPosition(last_);
}
ActionPtr MoveBy::reverse() const {
    return std::make_shared<MoveBy>(duration_, delta_ * -1.0f);
}

std::shared_ptr<ScaleTo> ScaleTo::create(float seconds, float scale) {
    return std::make_shared<ScaleTo>(toMicros(seconds), scale, scale);
}
std::shared_ptr<ScaleTo> ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return std::make_shared<ScaleTo>(toMicros(seconds), scaleX, scaleY);
}
void ScaleTo::start(Node* target) {
    Action::start(target);
    fromX_ = target->getScaleX();
    fromY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
    target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
}

std::shared_ptr<RotateBy> RotateBy::create(float seconds, float degrees, RotationAxis axis) {
    return std::make_shared<RotateBy>(toMicros(seconds), degrees, axis);
}
void RotateBy::start(Node* target) {
    Action::start(target);
    from_ = axis_ == RotationAxis::InPlane ? target->getRotation() : target->getRotationY();
}
void RotateBy::update(float t) {
    // Unlike MoveBy this ignores outside changes, so of two rotations on the same axis the later
    // update wins.
    const float v = from_ + angle_ * t;
    if (axis_ == RotationAxis::InPlane)
        target_->setRotation(v);
    else
        target_->setRotationY(v);
}
ActionPtr RotateBy::reverse() const {
    return std::make_shared<RotateBy>(duration_, -angle_, axis_);
}

std::shared_ptr<FadeTo> FadeTo::create(float seconds, std::uint8_t opacity) {
    return std::make_shared<FadeTo>(toMicros(seconds), opacity);
}
void FadeTo::start(Node* target) {
    Action::start(target);
    from_ = target->getOpacity();
}
void FadeTo::update(float t) {
    // Rounds instead of cutting off: from 0 to 255 at t 0.5 gives 127.5, stored as 128.
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(lerp(from_, to_, t))));
}

std::shared_ptr<FadeIn> FadeIn::create(float seconds) {
    return std::make_shared<FadeIn>(toMicros(seconds));
}
ActionPtr FadeIn::reverse() const {
    return std::make_shared<FadeOut>(duration_);
}
std::shared_ptr<FadeOut> FadeOut::create(float seconds) {
    return std::make_shared<FadeOut>(toMicros(seconds));
}
ActionPtr FadeOut::reverse() const {
    return std::make_shared<FadeIn>(duration_);
}

std::shared_ptr<Blink> Blink::create(float seconds, int times) {
    return std::make_shared<Blink>(toMicros(seconds), times);
}
void Blink::start(Node* target) {
    Action::start(target);
    wasVisible_ = target->isVisible();
}
void Blink::update(float t) {
    if (t >= 1.0f) {
        target_->setVisible(wasVisible_);
        return;
    }
    // Each of the `times` slices shows the node flipped in its first half.
    const float slice = 1.0f / static_cast<float>(times_);
    // With two blinks a slice is 0.5, so t 0.1 falls in the flipped half and t 0.3 in the normal
    // one.
    const float m = std::fmod(t, slice);
    target_->setVisible(m < slice / 2 ? !wasVisible_ : wasVisible_);
}
void Blink::stop() {
    // A blink cut short gives the node its first visibility back. This must come before
    // Action::stop, which sets the stopped_ flag tested here.
    if (target_ && !done_ && !stopped_) target_->setVisible(wasVisible_);
    Action::stop();
}

std::shared_ptr<JumpBy> JumpBy::create(float seconds, const Vec2& delta, float height, int jumps) {
    return std::make_shared<JumpBy>(toMicros(seconds), delta, height, jumps);
}
void JumpBy::start(Node* target) {
    Action::start(target);
    from_ = last_ = target->getPosition();
}
void JumpBy::update(float t) {
    const float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // A parabola that is 0 at both ends of a hop and height_ in the middle: two jumps at t 0.25
    // give frac 0.5, the top of the first hop.
    const float hop = t >= 1.0f ? 0.0f : height_ * 4 * frac * (1 - frac);
    from_ = from_ + (target_->getPosition() - last_);
    // last_ includes the hop, so the next update does not mistake it for an outside push.
    last_ = {from_.x + delta_.x * t, from_.y + delta_.y * t + hop};
    target_->setPosition(last_);
}
ActionPtr JumpBy::reverse() const {
    // Only the delta is negated; the height stays, so the way back still hops upward.
    return std::make_shared<JumpBy>(duration_, delta_ * -1.0f, height_, jumps_);
}

std::shared_ptr<JumpTo> JumpTo::create(float seconds, const Vec2& to, float height, int jumps) {
    return std::make_shared<JumpTo>(toMicros(seconds), to, height, jumps);
}
void JumpTo::start(Node* target) {
    JumpBy::start(target);
    delta_ = to_ - from_;
}

std::shared_ptr<DelayTime> DelayTime::create(float seconds) {
    return std::make_shared<DelayTime>(toMicros(seconds));
}

}  // namespace eng

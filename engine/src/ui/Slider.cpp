/*
 * Turns a horizontal touch position into a value between minimum_ and maximum_. Touches and drags
 * go through dragTo, which reports a change to the event callback, while a direct setValue stays
 * silent. Non-finite numbers are ignored by the setters.
 */
#include "eng/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

Ptr<Slider> Slider::create(const std::string& track, const std::string& thumb) {
    auto slider = eng::create<Slider>();
    if (slider) {
        slider->loadTrackImage(track);
        slider->loadProgressImage(track);
        slider->loadThumbImage(thumb);
    }
    return slider;
}

bool Slider::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Slider::setMinimum(float minimum) {
    if (!std::isfinite(minimum)) return;
    minimum_ = minimum;
    // The other end gives way: with a range of 0 to 100, setMinimum(150) moves the maximum to 151
    // and lifts a value of 40 to 150.
    if (minimum_ >= maximum_) maximum_ = minimum_ + 1;
    clampValue();
}

void Slider::setMaximum(float maximum) {
    if (!std::isfinite(maximum)) return;
    maximum_ = maximum;
    if (maximum_ <= minimum_) minimum_ = maximum_ - 1;
    clampValue();
}

void Slider::setValue(float value) {
    if (!std::isfinite(value)) return;
    value_ = value;
    clampValue();
}

void Slider::clampValue() {
    value_ = std::clamp(value_, minimum_, maximum_);
}

float Slider::percent() const {
    return (value_ - minimum_) / (maximum_ - minimum_) * 100;
}

void Slider::dragTo(const Vec2& world) {
    const float width = getContentSize().width;
    if (width <= 0) return;
    // On a track 200 wide with a range of 0 to 10, a touch at x 50 gives 0.25 and so 2.5. Touches
    // beyond an end count as that end.
    const float along = std::clamp(convertToNodeSpace(world).x / width, 0.f, 1.f);
    const float before = value_;
    setValue(minimum_ + along * (maximum_ - minimum_));
    // A finger moving past an end leaves the value unchanged and raises nothing.
    if (value_ != before && eventCallback_) {
        EventCallback callback = eventCallback_;
        callback(this, SliderEventType::ValueChanged);
    }
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    auto alive = keepAlive(this);
    dragTo(touch.location);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    auto alive = keepAlive(this);
    Widget::onTouchMoved(touch);
    dragTo(touch.location);
}

}  // namespace eng::ui

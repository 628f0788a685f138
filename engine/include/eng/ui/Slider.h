#pragma once

#include <functional>
#include <string>

#include "eng/ui/Widget.h"

namespace eng::ui {

enum class SliderEventType { ValueChanged };

// A track with a thumb dragged along it, holding a value within a range.
//
// The range stays consistent whatever order it is set in: a minimum not
// below the maximum raises the maximum to minimum + 1, a maximum not above
// the minimum lowers the minimum to maximum - 1, and the value is always
// clamped into the range.
class Slider : public Widget {
  public:
    static constexpr WidgetType kType = WidgetType::Slider;
    using EventCallback = std::function<void(Slider* sender, SliderEventType type)>;

    static Ptr<Slider> create(const std::string& track = "", const std::string& thumb = "");
    bool init() override;
    WidgetType widgetType() const override { return kType; }

    void setMinimum(float minimum);
    void setMaximum(float maximum);
    void setValue(float value);
    float minimum() const { return minimum_; }
    float maximum() const { return maximum_; }
    float value() const { return value_; }
    // Where the value stands in the range, 0..100.
    float percent() const;

    void loadTrackImage(const std::string& name) { track_ = name; }
    void loadProgressImage(const std::string& name) { progress_ = name; }
    void loadThumbImage(const std::string& name) { thumb_ = name; }
    const std::string& trackImage() const { return track_; }
    const std::string& progressImage() const { return progress_; }
    const std::string& thumbImage() const { return thumb_; }

    // Raised for every change of the value while the thumb is dragged.
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

  protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

  private:
    void clampValue();
    void dragTo(const Vec2& world);

    float minimum_ = 0;
    float maximum_ = 100;
    float value_ = 0;
    std::string track_;
    std::string progress_;
    std::string thumb_;
    EventCallback eventCallback_;
};

}  // namespace eng::ui

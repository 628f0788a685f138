#pragma once

#include <string>

#include "eng/texture/Texture.h"
#include "eng/ui/LayoutDesc.h"
#include "eng/ui/Widget.h"

namespace eng::ui {

// A bar filled to a percent of its width.
class LoadingBar : public Widget {
  public:
    static constexpr WidgetType kType = WidgetType::LoadingBar;
    static Ptr<LoadingBar> create(const std::string& image = "");
    WidgetType widgetType() const override { return kType; }

    // Clamped to 0..100; a value that is not a finite number shows 0, so a
    // bar whose maximum is 0 shows empty.
    void setPercent(float percent);
    float percent() const { return percent_; }
    void setDirection(BarDirection direction) { direction_ = direction; }
    BarDirection direction() const { return direction_; }

    void loadTexture(const std::string& name);
    const std::string& image() const { return image_; }
    const TexturePtr& texture() const { return texture_; }

  private:
    float percent_ = 0;
    BarDirection direction_ = BarDirection::LeftToRight;
    std::string image_;
    TexturePtr texture_;
};

}  // namespace eng::ui

#pragma once

#include <optional>
#include <string>

#include "eng/texture/Texture.h"
#include "eng/ui/Rgb.h"
#include "eng/ui/Widget.h"

namespace eng::ui {

// A box that holds other widgets, optionally filled with a colour and drawn
// with a background picture (stretched, or nine-slice with cap insets).
// Not touch-enabled unless asked, so taps on it reach what lies beneath.
class Panel : public Widget {
  public:
    static constexpr WidgetType kType = WidgetType::Panel;
    static Ptr<Panel> create() { return eng::create<Panel>(); }
    WidgetType widgetType() const override { return kType; }

    void setBackgroundColor(const Rgb& color) { backgroundColor_ = color; }
    const std::optional<Rgb>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundOpacity(int opacity);
    int backgroundOpacity() const { return backgroundOpacity_; }

    // The picture comes from the texture cache; a missing file leaves no
    // texture (nothing is drawn) but keeps the name.
    void setBackgroundImage(const std::string& name);
    void removeBackgroundImage();
    const std::string& backgroundImage() const { return backgroundImage_; }
    const TexturePtr& backgroundTexture() const { return backgroundTexture_; }
    void setBackgroundCapInsets(const std::optional<Insets>& insets) { capInsets_ = insets; }
    const std::optional<Insets>& backgroundCapInsets() const { return capInsets_; }
    bool isBackgroundNineSlice() const { return capInsets_.has_value(); }

  private:
    std::optional<Rgb> backgroundColor_;
    int backgroundOpacity_ = 255;
    std::string backgroundImage_;
    TexturePtr backgroundTexture_;
    std::optional<Insets> capInsets_;
};

}  // namespace eng::ui

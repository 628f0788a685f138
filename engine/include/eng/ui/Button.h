#pragma once

#include <optional>
#include <string>

#include "eng/texture/Texture.h"
#include "eng/ui/Rgb.h"
#include "eng/ui/Widget.h"

namespace eng::ui {

// A button with a caption and normal, pressed and disabled pictures. It
// reports its touches through the widget's touch events; game code acts on
// Ended, which comes only for a release on the button.
class Button : public Widget {
  public:
    static constexpr WidgetType kType = WidgetType::Button;
    enum class Look { Normal, Pressed, Disabled };

    static Ptr<Button> create(const std::string& normal = "", const std::string& pressed = "",
                              const std::string& disabled = "");
    bool init() override;
    WidgetType widgetType() const override { return kType; }

    void setTitleText(const std::string& text) { title_ = text; }
    const std::string& titleText() const { return title_; }
    std::optional<std::string> getText() const override { return title_; }
    void setTitleFontSize(float size) { titleFontSize_ = size; }
    float titleFontSize() const { return titleFontSize_; }
    void setTitleColor(const Rgb& color) { titleColor_ = color; }
    const Rgb& titleColor() const { return titleColor_; }

    // Pictures from the texture cache. Without a size of its own the button
    // takes the normal picture's size.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& name);
    void loadTexturePressed(const std::string& name) { pressed_ = name; }
    void loadTextureDisabled(const std::string& name) { disabled_ = name; }
    const std::string& normalImage() const { return normal_; }
    const std::string& pressedImage() const { return pressed_; }
    const std::string& disabledImage() const { return disabled_; }
    void setCapInsets(const std::optional<Insets>& insets) { capInsets_ = insets; }
    const std::optional<Insets>& capInsets() const { return capInsets_; }

    void setContentSize(const Size& size) override;

    // What the button shows now: disabled when not bright or not enabled,
    // pressed while a touch holds it.
    Look look() const;
    // The picture of that look (the normal one where the look has none).
    const std::string& currentImage() const;

  private:
    std::string title_;
    float titleFontSize_ = 20;
    Rgb titleColor_;
    std::string normal_;
    std::string pressed_;
    std::string disabled_;
    std::optional<Insets> capInsets_;
    bool ownSize_ = false;
};

}  // namespace eng::ui

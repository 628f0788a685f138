#pragma once

#include <optional>
#include <string>

#include "eng/texture/Texture.h"
#include "eng/ui/Rgb.h"
#include "eng/ui/Widget.h"

namespace eng::ui {

// A picture. It takes the picture's size until it is given a size of its
// own, which then stretches the picture (nine-slice with cap insets).
class ImageView : public Widget {
  public:
    static constexpr WidgetType kType = WidgetType::ImageView;
    static Ptr<ImageView> create(const std::string& image = "");
    WidgetType widgetType() const override { return kType; }

    void loadTexture(const std::string& name);
    const std::string& image() const { return image_; }
    const TexturePtr& texture() const { return texture_; }
    void setCapInsets(const std::optional<Insets>& insets) { capInsets_ = insets; }
    const std::optional<Insets>& capInsets() const { return capInsets_; }

    void setContentSize(const Size& size) override;

  private:
    std::string image_;
    TexturePtr texture_;
    std::optional<Insets> capInsets_;
    bool ownSize_ = false;
};

}  // namespace eng::ui

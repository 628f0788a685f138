#pragma once

#include <string>
#include <vector>

#include "eng/ui/LayoutDesc.h"
#include "eng/ui/Rgb.h"
#include "eng/ui/Widget.h"

namespace eng::ui {

// A text label. Its content size is its text area: the text is broken into
// lines at "\n" (or "\r\n") and aligned within the area; a wrapped label
// (the default) also breaks lines that are wider than the area.
class Text : public Widget {
  public:
    static constexpr WidgetType kType = WidgetType::Text;
    static Ptr<Text> create(const std::string& text = "", float fontSize = 20);
    WidgetType widgetType() const override { return kType; }

    void setText(const std::string& text) { text_ = text; }
    const std::string& text() const { return text_; }
    std::optional<std::string> getText() const override { return text_; }
    // The text cut into its lines.
    std::vector<std::string> lines() const;

    void setFontSize(float size) { fontSize_ = size; }
    float fontSize() const { return fontSize_; }
    void setTextAreaSize(const Size& size) { setContentSize(size); }
    void setHAlign(HAlign align) { hAlign_ = align; }
    HAlign hAlign() const { return hAlign_; }
    void setVAlign(VAlign align) { vAlign_ = align; }
    VAlign vAlign() const { return vAlign_; }
    // A label that does not wrap keeps each line whole, running past its
    // area's sides as its alignment puts it.
    void setWrapped(bool wrapped) { wrapped_ = wrapped; }
    bool wrapped() const { return wrapped_; }
    void setColor(const Rgb& color) { color_ = color; }
    const Rgb& color() const { return color_; }

  private:
    std::string text_;
    float fontSize_ = 20;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    bool wrapped_ = true;
    Rgb color_;
};

// Splits at "\n", dropping the "\r" of a "\r\n"; an empty text is one empty line.
std::vector<std::string> splitTextLines(const std::string& text);

}  // namespace eng::ui

#pragma once

#include <functional>
#include <string>

#include "eng/ui/Rgb.h"
#include "eng/ui/Widget.h"

namespace eng::ui {

// A one-line text input. Back ends type into it through the keyboard
// handler (the desktop's keyboard, a script's typing); tests may also set
// its text directly.
class TextField : public Widget {
  public:
    static constexpr WidgetType kType = WidgetType::TextField;
    static Ptr<TextField> create() { return eng::create<TextField>(); }
    bool init() override;
    WidgetType widgetType() const override { return kType; }

    // UTF-8; cut to the maximum length and bytes when they are set.
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    std::optional<std::string> getText() const override { return text_; }
    // What is drawn: the placeholder while empty, one '*' per character in
    // password mode.
    std::string displayedText() const;

    void setPlaceholder(const std::string& text) { placeholder_ = text; }
    const std::string& placeholder() const { return placeholder_; }
    // Characters; 0 for no limit.
    void setMaxLength(int length);
    int maxLength() const { return maxLength_; }
    // Bytes of UTF-8, cut at whole characters; 0 for no limit. For texts
    // that are stored in a fixed number of bytes.
    void setMaxBytes(int bytes);
    int maxBytes() const { return maxBytes_; }
    void setPasswordMode(bool on) { password_ = on; }
    bool isPasswordMode() const { return password_; }
    void setFontSize(float size) { fontSize_ = size; }
    float fontSize() const { return fontSize_; }
    void setColor(const Rgb& color) { color_ = color; }
    const Rgb& color() const { return color_; }

    // Called when a field is tapped, so a front end can open its keyboard.
    using KeyboardRequest = std::function<void(TextField* field)>;
    static void setKeyboardRequestHandler(KeyboardRequest handler);

  protected:
    void onReleased() override;

  private:
    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    int maxBytes_ = 0;
    bool password_ = false;
    float fontSize_ = 20;
    Rgb color_;
};

}  // namespace eng::ui

#pragma once

#include <string>

#include "eng/Ref.h"
#include "eng/ui/TextField.h"

namespace eng::sdl {

// The text field that has the keyboard: the last one tapped, while it is
// still on screen. Typing and backspace go to it.
class TextFocus {
  public:
    // Makes tapped text fields take the focus.
    void install();
    void uninstall();

    void focus(ui::TextField* field);
    void clear();
    bool active() const { return field() != nullptr; }
    // The focused field, or null once it has left the screen.
    ui::TextField* field() const;
    bool isFocused(const Node* node) const { return node && node == field(); }

    void type(const std::string& utf8);
    // Removes the last character (a whole UTF-8 sequence).
    void backspace();

    // What the input method is composing, shown after the text until it is
    // typed (or dropped).
    void compose(const std::string& utf8) { composition_ = utf8; }
    const std::string& composition() const { return composition_; }

  private:
    Ptr<ui::TextField> field_;
    std::string composition_;
};

}  // namespace eng::sdl

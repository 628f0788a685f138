/*
 * Sends typed text and backspaces to the field that last asked for the keyboard, and starts and
 * stops SDL's text input around it. install hooks into the text fields' keyboard requests, which
 * lead to focus. Editing then goes through field(), which checks at each use that the field is
 * still showing.
 */
#include "TextFocus.h"

#include <SDL.h>

#include <algorithm>

#include "eng/Director.h"
#include "eng/ui/Utf8.h"

namespace eng::sdl {

void TextFocus::install() {
    // The handler captures this object, so uninstall must run before the object is destroyed.
    ui::TextField::setKeyboardRequestHandler([this](ui::TextField* f) { focus(f); });
}

void TextFocus::uninstall() {
    ui::TextField::setKeyboardRequestHandler(nullptr);
    field_.reset();
}

namespace {

// The field's box in window coordinates, where an input method puts its
// candidate list.
SDL_Rect windowRectOf(const ui::TextField& field) {
    const Director& d = Director::get();
    const Size window = d.backend() ? d.backend()->frameSize() : d.getDesignSize();
    const Size design = d.getDesignSize();
    const Vec2 a = field.convertToWorldSpace({0, 0});
    const Vec2 b = field.convertToWorldSpace({field.getContentSize().width, field.getContentSize().height});
    // The window's y goes down, so the field's top edge gives the smaller y. With a 960x640 design
    // in a 480x320 window, a field from y = 100 to 140 spans 250 to 270.
    const float sx = window.width / design.width, sy = window.height / design.height;
    const int x0 = static_cast<int>(std::min(a.x, b.x) * sx), x1 = static_cast<int>(std::max(a.x, b.x) * sx);
    const int y0 = static_cast<int>(window.height - std::max(a.y, b.y) * sy);
    const int y1 = static_cast<int>(window.height - std::min(a.y, b.y) * sy);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void TextFocus::focus(ui::TextField* field) {
    field_ = Ptr<ui::TextField>(field);
    composition_.clear();
    if (!field) return;
    SDL_Rect box = windowRectOf(*field);
    SDL_SetTextInputRect(&box);
    // Lets the platform's input method compose Chinese into SDL text events.
    SDL_StartTextInput();
}

void TextFocus::clear() {
    field_.reset();
    composition_.clear();
    SDL_StopTextInput();
}

ui::TextField* TextFocus::field() const {
    // field_ is kept even when this gives null, so a hidden field has the keyboard again once it
    // is shown.
    return field_ && field_->isRunning() && field_->isVisible() ? field_.get() : nullptr;
}

void TextFocus::type(const std::string& utf8) {
    composition_.clear();
    if (ui::TextField* f = field()) f->setText(f->text() + utf8);
}

void TextFocus::backspace() {
    ui::TextField* f = field();
    if (!f || f->text().empty()) return;
    // Counting characters rather than bytes keeps sequences whole: "né" is three bytes but two
    // characters, and the prefix of one leaves "n".
    const std::size_t characters = ui::utf8Length(f->text());
    f->setText(characters > 0 ? ui::utf8Prefix(f->text(), characters - 1) : std::string());
}

}  // namespace eng::sdl

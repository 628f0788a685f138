#include "TextFocus.h"

#include <SDL.h>

namespace eng::sdl {

void TextFocus::install() {
    ui::TextField::setKeyboardRequestHandler([this](ui::TextField* f) { focus(f); });
}

void TextFocus::uninstall() {
    ui::TextField::setKeyboardRequestHandler(nullptr);
    field_.reset();
}

void TextFocus::focus(ui::TextField* field) {
    field_ = Ptr<ui::TextField>(field);
    // Lets the platform's input method compose Chinese into SDL text events.
    if (field) SDL_StartTextInput();
}

void TextFocus::clear() {
    field_.reset();
    SDL_StopTextInput();
}

ui::TextField* TextFocus::field() const {
    return field_ && field_->isRunning() && field_->isVisible() ? field_.get() : nullptr;
}

void TextFocus::type(const std::string& utf8) {
    if (ui::TextField* f = field()) f->setText(f->text() + utf8);
}

void TextFocus::backspace() {
    ui::TextField* f = field();
    if (!f || f->text().empty()) return;
    std::string text = f->text();
    std::size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.erase(cut);
    f->setText(text);
}

}  // namespace eng::sdl

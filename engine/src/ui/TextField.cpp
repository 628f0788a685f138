/*
 * Keeps an input text within a character limit and a byte limit, where 0 means no limit, and
 * passes a release to one keyboard handler shared by the fields.
 */
#include "eng/ui/TextField.h"

#include "eng/ui/Utf8.h"

namespace eng::ui {

namespace {
TextField::KeyboardRequest& keyboardHandler() {
    static TextField::KeyboardRequest handler;
    return handler;
}
}  // namespace

bool TextField::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void TextField::setText(const std::string& text) {
    text_ = maxLength_ > 0 ? utf8Prefix(text, std::size_t(maxLength_)) : text;
    // Cut second, on the already shortened text, so both limits hold.
    if (maxBytes_ > 0) text_ = utf8PrefixBytes(text_, std::size_t(maxBytes_));
}

void TextField::setMaxLength(int length) {
    maxLength_ = length < 0 ? 0 : length;
    // Shortens the present text at once; raising the limit later does not bring the rest back.
    setText(text_);
}

void TextField::setMaxBytes(int bytes) {
    maxBytes_ = bytes < 0 ? 0 : bytes;
    setText(text_);
}

std::string TextField::displayedText() const {
    if (text_.empty()) return placeholder_;
    // One star per character, not per byte.
    if (password_) return std::string(utf8Length(text_), '*');
    return text_;
}

void TextField::setKeyboardRequestHandler(KeyboardRequest handler) {
    keyboardHandler() = std::move(handler);
}

void TextField::onReleased() {
    if (keyboardHandler()) keyboardHandler()(this);
}

}  // namespace eng::ui

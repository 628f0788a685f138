/*
 * Keeps up to three picture names for a button and picks the one that fits its current state. The
 * normal picture also gives the button its size until setContentSize is called; from then on
 * ownSize_ is set and loading another picture leaves the size alone.
 */
#include "eng/ui/Button.h"

#include "eng/texture/TextureCache.h"

namespace eng::ui {

Ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                           const std::string& disabled) {
    auto button = eng::create<Button>();
    if (button) button->loadTextures(normal, pressed, disabled);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    pressed_ = pressed;
    disabled_ = disabled;
}

void Button::loadTextureNormal(const std::string& name) {
    normal_ = name;
    if (ownSize_ || name.empty()) return;
    if (auto texture = TextureCache::shared().get(name)) Node::setContentSize(textureSize(texture));
}

void Button::setContentSize(const Size& size) {
    ownSize_ = true;
    Node::setContentSize(size);
}

Button::Look Button::look() const {
    // Disabled is tested first, so it wins even while the button is highlighted.
    if (!isBright() || !isEnabled()) return Look::Disabled;
    return isHighlighted() ? Look::Pressed : Look::Normal;
}

const std::string& Button::currentImage() const {
    switch (look()) {
        case Look::Pressed:
            // An empty name falls back to normal_, so one picture can serve every look.
            return pressed_.empty() ? normal_ : pressed_;
        case Look::Disabled:
            return disabled_.empty() ? normal_ : disabled_;
        default:
            return normal_;
    }
}

}  // namespace eng::ui

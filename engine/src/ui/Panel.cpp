/*
 * Holds a panel's background: an opacity kept within 0 to 255, and a picture name and texture that
 * are set and cleared together.
 */
#include "eng/ui/Panel.h"

#include <algorithm>

#include "eng/texture/TextureCache.h"

namespace eng::ui {

void Panel::setBackgroundOpacity(int opacity) {
    backgroundOpacity_ = std::clamp(opacity, 0, 255);
}

void Panel::setBackgroundImage(const std::string& name) {
    backgroundImage_ = name;
    backgroundTexture_ = TextureCache::shared().get(name);
}

void Panel::removeBackgroundImage() {
    backgroundImage_.clear();
    backgroundTexture_.reset();
}

}  // namespace eng::ui

/*
 * Keeps a fill percentage and a picture looked up by name in the shared texture cache.
 */
#include "eng/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "eng/texture/TextureCache.h"

namespace eng::ui {

Ptr<LoadingBar> LoadingBar::create(const std::string& image) {
    auto bar = eng::create<LoadingBar>();
    if (bar && !image.empty()) bar->loadTexture(image);
    return bar;
}

void LoadingBar::setPercent(float percent) {
    // NaN and infinities become 0 before the clamp can see them; 130 becomes 100.
    percent_ = std::isfinite(percent) ? std::clamp(percent, 0.f, 100.f) : 0;
}

void LoadingBar::loadTexture(const std::string& name) {
    image_ = name;
    texture_ = TextureCache::shared().get(name);
}

}  // namespace eng::ui

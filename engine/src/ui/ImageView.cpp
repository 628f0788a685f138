/*
 * Holds one cached texture and takes its size from it, unless setContentSize has set ownSize_.
 */
#include "eng/ui/ImageView.h"

#include "eng/texture/TextureCache.h"

namespace eng::ui {

Ptr<ImageView> ImageView::create(const std::string& image) {
    auto view = eng::create<ImageView>();
    // An empty name skips the cache lookup and leaves the size untouched.
    if (view && !image.empty()) view->loadTexture(image);
    return view;
}

void ImageView::loadTexture(const std::string& name) {
    image_ = name;
    texture_ = TextureCache::shared().get(name);
    if (ownSize_) return;
    Node::setContentSize(textureSize(texture_));
}

void ImageView::setContentSize(const Size& size) {
    ownSize_ = true;
    Node::setContentSize(size);
}

}  // namespace eng::ui

/*
 * Builds sprites from a file, a texture or a bare size, and fits the content size to the texture
 * whenever one is set.
 */
#include "eng/Sprite.h"

#include "eng/texture/TextureCache.h"

namespace eng {

Ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = eng::create<Sprite>();
    if (sprite) sprite->setTexture(file);
    return sprite;
}

Ptr<Sprite> Sprite::createWithTexture(const TexturePtr& texture) {
    auto sprite = eng::create<Sprite>();
    if (sprite) sprite->setTexture(texture);
    return sprite;
}

Ptr<Sprite> Sprite::createEmpty(const Size& size) {
    auto sprite = eng::create<Sprite>();
    if (sprite) sprite->setContentSize(size);
    return sprite;
}

bool Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Sprite::setTexture(const std::string& file) {
    setTexture(file.empty() ? nullptr : TextureCache::shared().get(file));
    // Stored after the call because the other overload sets file_ from the texture's name. The
    // requested name is therefore kept even when no texture came back.
    file_ = file;
}

void Sprite::setTexture(const TexturePtr& texture) {
    texture_ = texture;
    file_ = texture ? texture->name() : std::string();
    setContentSize(textureSize(texture));
}

}  // namespace eng

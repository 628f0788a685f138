// The per-frame layout of a map scene's pictures by the scroll position.
#include "eng/Sprite.h"
#include "world/MapFactory.h"
#include "world/MapScene.h"

void MapScene::updateMapSprites() {
    int sum = 0;
    for (int i = 0; i < columns_; ++i) {
        eng::Node* picture = getChildByTag(i);
        if (!picture) continue;
        const float width = picture->getContentSize().width;
        picture->setPositionX(static_cast<float>(sum - scroll_) + width / 2);
        sum = static_cast<int>(static_cast<float>(sum) + width);
    }
    // A background that could not be read has no width; it then stays put.
    const int bgWidth = background_ ? static_cast<int>(background_->getContentSize().width) : 0;
    const int b = bgWidth > 0 ? -(scroll_ % bgWidth) : 0;
    if (background_) background_->setPositionX(static_cast<float>(b));
    if (backgroundCopy_) backgroundCopy_->setPositionX(static_cast<float>(b + visibleWidth_));
    if (eng::Node* door = getChildByTag(kDoorTag))
        door->setPositionX(static_cast<float>(visibleWidth_ / 2 - scroll_));
}

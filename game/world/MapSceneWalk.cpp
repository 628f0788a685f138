// The walk step: the player walks to the middle of the screen, then the
// map scrolls under him, and at either end he walks on to the screen's edge.
#include <algorithm>
#include <cmath>

#include "data/VCore.h"
#include "data/VPlayer.h"
#include "world/MapFactory.h"
#include "world/MapScene.h"

namespace {
// The point, this far from the right edge, whose blocking person stops scrolling.
constexpr int kBlockLookAhead = 200;
}  // namespace

// The first child in child order whose span holds x wins where pictures overlap. Zero means that
// nothing was found, so children tagged zero or below are passed over.
int MapScene::GetCurrentItemNO(int x) const {
    for (const eng::Ptr<eng::Node>& child : getChildren()) {
        if (child->getTag() <= 0) continue;
        const float half = child->getContentSize().width / 2;
        const float left = child->getPositionX() - half;
        const float right = child->getPositionX() + half;
        if (left < static_cast<float>(x) && static_cast<float>(x) < right) return child->getTag();
    }
    return 0;
}

int MapScene::columnObject(int tag) const {
    if (!objectRow_ || tag < 0 || tag >= kMapRowColumns) return MapObjectCode::kNothing;
    return objectRow_[tag];
}

// With a view 1280 wide the point looked at is x 1080. Only codes from kBlockingBase up can block,
// and the base is taken off before CouldNotGo is asked.
bool MapScene::blockedAhead() const {
    const int t = GetCurrentItemNO(visibleWidth_ - kBlockLookAhead);
    const int c = t == 0 ? 0 : columnObject(t);
    return c >= MapObjectCode::kBlockingBase && VCore::CouldNotGo(c - MapObjectCode::kBlockingBase);
}

void MapScene::updatePlayer(float seconds) {
    // The skill is divided as an integer, so level 30 adds 7, and the product loses its fraction:
    // a speed of 207 over 1/60 second gives 3.
    const int step =
        static_cast<int>((walkSpeed_ + static_cast<float>(VPlayer::GetQingGongLevel() / 4)) * seconds);
    if (walking_ && player_) {
        const int w = playerWidth();
        const int half = visibleWidth_ / 2;
        const int farScroll = mapLength_ - visibleWidth_;
        // One call moves either the figure or the map, not both. The unclamped step towards the
        // middle may pass it by less than one step.
        if (facing_ == kFacingLeft) {
            if (playerX_ > half)
                playerX_ -= step;
            else if (scroll_ > 0)
                scroll_ = std::max(0, scroll_ - step);
            else if (playerX_ > w)
                playerX_ = std::max(w, playerX_ - step);
            player_->setScaleX(std::fabs(player_->getScaleX()));
        } else {
            if (playerX_ < half)
                playerX_ += step;
            else if (scroll_ < farScroll && !blockedAhead())
                scroll_ = std::min(farScroll, scroll_ + step);
            else if (playerX_ < visibleWidth_ - w)
                playerX_ = std::min(visibleWidth_ - w, playerX_ + step);
            player_->setScaleX(-std::fabs(player_->getScaleX()));
        }
    } else if (player_) {
        // The sign of the x scale is the facing, positive for left, so the size is kept apart and
        // the sign set anew.
        const float magnitude = std::fabs(player_->getScaleX());
        player_->setScaleX(facing_ == kFacingRight ? -magnitude : magnitude);
    }
    if (player_) player_->setPositionX(static_cast<float>(playerX_));
}

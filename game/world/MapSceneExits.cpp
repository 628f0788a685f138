// Leaving a map: the second tap on a selected exit walks the player out
// through it, then the map changes with a fade; back exits and the doors
// of rooms return along the exit history.
#include "eng/Actions.h"
#include "eng/Director.h"
#include "world/MapFactory.h"
#include "world/MapHistory.h"
#include "world/MapScene.h"

namespace {

constexpr float kMapFadeSeconds = 0.6f;
constexpr float kDoorWalkSeconds = 0.2f;
constexpr float kDoorWalkY = 20;
constexpr float kExitWalkSeconds = 0.3f;
// How far below the exit picture's foot the figure walks into it.
constexpr float kExitWalkBelow = 100;
constexpr int kNearEntryX = 100;
constexpr int kHomeEntryX = 150;
constexpr int kFarEntryFromRight = 150;
constexpr int kNearEnd = 0;
constexpr int kFarEnd = 1;

bool leadsBack(int code) {
    return MapObjectCode::kind(code) == MapObjectKind::BackExit;
}

void showMap(int map, int x, int facing, int scroll) {
    eng::Director::get().replaceScene(MapScene::createScene(map, x, facing, scroll), kMapFadeSeconds);
}

}  // namespace

void MapScene::spriteTouchEnd(eng::Node* picture, const eng::Touch& touch) {
    // The release of a selecting tap; only the tap that deselects walks out.
    if (selectedExit_ != kNoExit || !picture->hitTest(touch.location)) return;
    const int tag = picture->getTag();
    const int code = tag == kDoorTag ? MapObjectCode::kBackExit : columnObject(tag);
    if (!canLeaveBy(code)) return;
    walkOut(picture, code);
}

// Checked before the walk-out stops the map: an exit that would change
// nothing leaves the walk and the world tick running.
bool MapScene::canLeaveBy(int code) const {
    if (leadsBack(code)) return !MapHistory::empty();
    return MapFactory::getMapTile(MapObjectCode::exitMap(code)) != nullptr;
}

void MapScene::walkOut(const eng::Node* picture, int code) {
    mapChangePending_ = true;
    unscheduleAllTimers();
    unscheduleUpdate();
    if (!player_) return leaveBy(code);
    player_->play("walk");
    const bool door = picture->getTag() == kDoorTag;
    const float x = static_cast<float>(playerX_);
    const eng::Vec2 to{x, door ? kDoorWalkY : picture->getPositionY() - kExitWalkBelow};
    player_->runAction(
        eng::Sequence::create(eng::MoveTo::create(door ? kDoorWalkSeconds : kExitWalkSeconds, to),
                              eng::CallFunc::create([this, code] {
                                  player_->play("rest");
                                  leaveBy(code);
                              })));
}

void MapScene::leaveBy(int code) {
    switch (MapObjectCode::kind(code)) {
        case MapObjectKind::BackExit:
            return backMap();
        case MapObjectKind::HomeExit:
            return enterMap(0, kHomeEntryX, kFacingRight, kNearEnd);
        case MapObjectKind::FarExit:
            return enterMap(MapObjectCode::exitMap(code), visibleWidth_ - kFarEntryFromRight, kFacingLeft,
                            kFarEnd);
        default:
            return enterMap(MapObjectCode::exitMap(code), kNearEntryX, kFacingRight, kNearEnd);
    }
}

void MapScene::enterMap(int map, int x, int facing, int scroll) {
    if (scroll < 0) {
        if (MapHistory::empty()) return;
        const MapHistoryFrame back = MapHistory::pop();
        // A map left at scroll 0 is entered at its near end again (scroll 0
        // of a room would put him in its middle).
        showMap(back.map, back.x, back.facing, back.scroll == 0 ? -1 : back.scroll);
        return;
    }
    if (!MapFactory::getMapTile(map)) return;
    if (MapHistory::isTown(map)) MapHistory::clear();
    MapHistory::push({mapId_, scroll_, playerX_, facing_});
    showMap(map, x, facing, scroll);
}

void MapScene::backMap() {
    enterMap(-1, -1, -1, -1);
}

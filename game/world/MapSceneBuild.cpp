// Building a map scene: its pictures, the player's figure and the start position.
#include <cmath>
#include <string>

#include "data/VPlayer.h"
#include "eng/Director.h"
#include "eng/Sprite.h"
#include "eng/particles/ParticleSystem.h"
#include "world/Figure.h"
#include "world/MapFactory.h"
#include "world/MapHistory.h"
#include "world/MapScene.h"

namespace {

constexpr int kNearEndX = 100;
// A figure is drawn this many pixels high whatever its skeleton's units.
constexpr float kFigureHeight = 200;
constexpr float kFigureY = 70;
constexpr int kDoorPicture = 67;
constexpr int kSnowZ = 10;

bool hasSnow(int map) {
    return map == 40 || map == 54 || map == 57;
}

std::string tileFile(int picture) {
    return "tile/" + std::to_string(picture) + ".png";
}

}  // namespace

// The order matters. The facing is settled first because buildPlayer mirrors the figure by it. The
// far-end start has to wait until after the build, since it needs visibleWidth_ from
// buildMapBackground and mapLength_ from buildMapSprites.
void MapScene::initMap(int map, int x, int facing, int scroll) {
    CurrentMapID = map;
    mapId_ = map;
    tileRow_ = MapFactory::getMapTile(map);
    objectRow_ = MapFactory::getMapObject(map);
    walkSpeed_ = 300;
    walking_ = 0;
    facing_ = facing;
    playerX_ = x;
    selectedExit_ = kNoExit;
    scroll_ = scroll;
    if (scroll <= 0)
        facing_ = kFacingRight;
    else if (scroll == 1)
        facing_ = kFacingLeft;

    buildMapBackground();
    buildMapSprites();
    buildPlayer();
    initMapEvents();
    initSpritesEvents();
    scheduleUpdate();

    // A negative scroll reaches this point when enterMap returns to a map left at scroll 0; it
    // means the near end, as 0 does, but skips the room rule below.
    if (scroll <= 0) {
        scroll_ = 0;
        playerX_ = kNearEndX;
    } else if (scroll == 1) {
        // A 2400 wide map in a 1000 wide view starts at scroll 1400 with the player at x 900. A
        // map narrower than the view would give a negative scroll, so it is held at 0.
        scroll_ = std::max(0, mapLength_ - visibleWidth_);
        playerX_ = visibleWidth_ - kNearEndX;
    }
    // A room entered by scroll 0 or more puts the player in the middle, by the door. enterMap
    // pushes its frame before the scene is built, so the newest frame is normally the map just
    // left and he keeps the facing he had there.
    if (MapFactory::isRoom(map) && scroll >= 0) {
        playerX_ = visibleWidth_ / 2;
        facing_ = MapHistory::empty() ? kFacingLeft : MapHistory::newest().facing;
    }
    if (hasSnow(map)) addSnow();
}

void MapScene::addSnow() {
    eng::Ptr<eng::ParticleSystem> snow = eng::ParticleSystem::createSnow();
    snow->setLife(4);
    snow->setLifeVar(1);
    snow->setGravity({0, -10});
    snow->setSpeed(130);
    snow->setSpeedVar(30);
    eng::ParticleColor start = snow->startColor();
    start.r = start.g = start.b = 0.9f;
    snow->setStartColor(start);
    eng::ParticleColor startVar = snow->startColorVar();
    startVar.b = 0.1f;
    snow->setStartColorVar(startVar);
    // Emits as many particles a second as die in that time, which keeps the snowfall even: 800
    // particles living 4 seconds need 200 a second. The life must therefore be set before this
    // line.
    snow->setEmissionRate(static_cast<float>(snow->totalParticles()) / snow->life());
    snow->setTexture("snow.png");
    const eng::Size window = eng::Director::get().getVisibleSize();
    snow->setPosition(window.width / 2, window.height - 10);
    addChild(snow, kSnowZ);
}

void MapScene::buildMapBackground() {
    const eng::Size visible = eng::Director::get().getVisibleSize();
    visibleWidth_ = static_cast<int>(visible.width);
    visibleHeight_ = static_cast<int>(visible.height);
    const std::string file = "bg/" + std::to_string(MapFactory::getMapBackgroud(mapId_)) + ".png";
    eng::Ptr<eng::Sprite> first = eng::Sprite::create(file);
    eng::Ptr<eng::Sprite> copy = eng::Sprite::create(file);
    first->setAnchorPoint({0, 0});
    first->setPosition(0, 0);
    copy->setAnchorPoint({0, 0});
    copy->setPosition(static_cast<float>(visibleWidth_), 0);
    addChild(first);
    addChild(copy);
    // Plain pointers for the per-frame layout; the layer holds the sprites as children.
    background_ = first.get();
    backgroundCopy_ = copy.get();
}

void MapScene::buildMapSprites() {
    int sum = 0;
    // The columns before the row's end mark (none for a map without a row).
    columns_ = MapFactory::getMapLength(mapId_);
    for (int i = 0; i < columns_; ++i) {
        const int code = tileRow_[i];
        eng::Ptr<eng::Sprite> picture;
        int width = 0;
        // A gap becomes an empty sprite of the gap's width, so the layout can treat it like any
        // other column.
        if (MapTileCode::isGap(code)) {
            width = MapTileCode::gapWidth(code);
            picture = eng::Sprite::createEmpty(
                {static_cast<float>(width), static_cast<float>(visibleHeight_ - kGroundY)});
        } else {
            // Through the texture cache the logo scene filled.
            picture = eng::Sprite::create(tileFile(MapTileCode::picture(code)));
            width = static_cast<int>(picture->getContentSize().width);
        }
        picture->setAnchorPoint({0.5f, 0});
        picture->setPositionY(static_cast<float>(kGroundY - MapTileCode::offset(code)));
        // The tag is the column index. updateMapSprites finds the picture by it and sets its x
        // from the widths of the columns before it, which is why no x is set here.
        picture->setTag(i);
        addChild(picture);
        sum += width;
    }
    mapLength_ = sum;
    if (MapFactory::isRoom(mapId_)) {
        eng::Ptr<eng::Sprite> door = eng::Sprite::create(tileFile(kDoorPicture));
        door->setAnchorPoint({0.5f, 0});
        door->setPosition(static_cast<float>(visibleWidth_ / 2), 0);
        // Column tags start at 0, so the negative door tag can't be mistaken for one.
        door->setTag(kDoorTag);
        addChild(door);
    }
}

void MapScene::buildPlayer() {
    // Takes away a figure built earlier, so that a repeated call leaves one child of this name.
    removeChildByName("player");
    eng::Ptr<eng::Armature> armature = figure::Create(VPlayer::Roleno);
    addChild(armature);
    armature->setName("player");
    player_ = armature.get();

    const eng::Rect box = armature->skeletonBounds();
    // A figure whose files are missing has no box; it then keeps scale 1
    // instead of an endless one.
    const float scale = box.size.height > 0 ? kFigureHeight / box.size.height : 1;
    // A negative x scale mirrors the figure, which by itself looks left. A box 400 high gives 0.5,
    // so facing right is scaled (-0.5, 0.5).
    armature->setScale(facing_ == kFacingRight ? -scale : scale, scale);
    armature->setPosition(static_cast<float>(playerX_), kFigureY);
    walking_ = 0;

    auto listener = eng::TouchListener::create(true);
    listener->onBegan = [this](const eng::Touch& t) { return playerTouchBegan(t); };
    listener->onEnded = [this](const eng::Touch&) { showFlyList(); };
    armature->addTouchListener(listener);
}

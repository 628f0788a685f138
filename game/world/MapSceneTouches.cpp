// Touches on the map: the ground walks, the figure stops, people and event
// objects answer only while the player stands still under them.
#include "data/SoundManager.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "eng/Actions.h"
#include "eng/ui/Text.h"
#include "story/VEnter.h"
#include "ui/VUI.h"
#include "world/MapFactory.h"
#include "world/MapScene.h"

namespace {

// An exit picture takes this long to grow when picked and to shrink when let go by a tap; a touch
// on the ground shrinks it in half that time.
constexpr float kSelectSeconds = 0.1f;
constexpr float kSelectedScale = 1.1f;
constexpr float kGroundDeselectSeconds = 0.05f;

// A slot outside 0..199 counts as alive, and the range is tested first so that the flag table is
// not read with such an index.
bool isDead(int person) {
    return person >= 0 && person < 200 && MapScene::NpcDeadFlag[person] == 1;
}

std::string personName(int person) {
    return VNPC::IsPerson(person) ? VNPCData::name[person] : std::string();
}

// A null `ended` is allowed for: event objects do all their work when the touch begins and pass
// nullptr.
eng::TouchListenerPtr pictureListener(std::function<bool(const eng::Touch&)> began,
                                      std::function<void(const eng::Touch&)> ended) {
    auto listener = eng::TouchListener::create(true);
    listener->onBegan = std::move(began);
    listener->onEnded = std::move(ended);
    return listener;
}

}  // namespace

void MapScene::initMapEvents() {
    addTouchListener(pictureListener([this](const eng::Touch& t) { return layerTouchBegan(t); },
                                     [this](const eng::Touch& t) { layerTouchEnd(t); }));
}

// A picture's tag is its column in objectRow_ and tileRow_. The person and object handlers look
// their codes up again through that tag, so retagging a picture would make it answer for another
// column. The exit handler uses the tag only as an identity, which is why the door can share it
// under a tag of its own.
void MapScene::initSpritesEvents() {
    for (int i = 0; i < columns_; ++i) {
        eng::Node* picture = getChildByTag(i);
        const int code = objectRow_[i];
        if (!picture || code == MapObjectCode::kNothing) continue;
        if (MapObjectCode::isExit(code)) {
            addExitListener(picture);
            continue;
        }
        const int person = MapObjectCode::person(code);
        if (person >= 0) {
            picture->addTouchListener(
                pictureListener([this, picture](const eng::Touch& t) { return npcTouchBegan(picture, t); },
                                [this, picture](const eng::Touch& t) { npcTouchEnd(picture, t); }));
            // The hidden picture keeps its listener; npcTouchEnd reads the dead flag again, which
            // also covers a person who dies after this loop has run.
            if (isDead(person)) picture->setVisible(false);
        } else {
            picture->addTouchListener(pictureListener(
                [this, picture](const eng::Touch& t) { return objectTouchBegan(picture, t); }, nullptr));
        }
    }
    if (eng::Node* door = getChildByTag(kDoorTag)) addExitListener(door);
}

void MapScene::addExitListener(eng::Node* picture) {
    picture->addTouchListener(
        pictureListener([this, picture](const eng::Touch& t) { return spriteTouchBegan(picture, t); },
                        [this, picture](const eng::Touch& t) { spriteTouchEnd(picture, t); }));
}

// This only records the direction and starts the animation; the position changes in updatePlayer,
// which reads walking_ and facing_.
void MapScene::startWalking(int facing) {
    facing_ = facing;
    walking_ = 1;
    if (player_) player_->play("walk");
}

void MapScene::stopWalking() {
    walking_ = 0;
    if (player_) player_->play("rest");
}

// The selection is held as a tag, not a pointer, so a picture that has left the scene is just not
// found, and the selection is still cleared.
void MapScene::deselectExit(float seconds) {
    if (selectedExit_ == kNoExit) return;
    if (eng::Node* picture = getChildByTag(selectedExit_))
        picture->runAction(eng::ScaleTo::create(seconds, 1));
    selectedExit_ = kNoExit;
}

// Both edges are excluded: under a picture 100 wide at x 300 the player must stand at 251..349,
// and 250 or 350 does not count. While he walks the answer is false wherever he is.
bool MapScene::standsUnder(const eng::Node* picture) const {
    if (walking_) return false;
    const float half = picture->getContentSize().width / 2;
    const float x = static_cast<float>(playerX_);
    return picture->getPositionX() - half < x && x < picture->getPositionX() + half;
}

bool MapScene::layerTouchBegan(const eng::Touch& touch) {
    if (!hitTest(touch.location)) return false;
    // A touch exactly at the player's x turns him left, since only a greater x counts as right.
    startWalking(touch.location.x > static_cast<float>(playerX_) ? kFacingRight : kFacingLeft);
    deselectExit(kGroundDeselectSeconds);
    return true;
}

void MapScene::layerTouchEnd(const eng::Touch& touch) {
    if (hitTest(touch.location)) stopWalking();
}

bool MapScene::playerTouchBegan(const eng::Touch& touch) {
    // In a room the figure stands in front of the door, nearly covering it:
    // a touch on the door goes to the door, the way out. No room offers the
    // travel list, so the figure loses nothing there.
    if (eng::Node* door = getChildByTag(kDoorTag); door && door->hitTest(touch.location)) return false;
    const eng::Rect box = player_->skeletonBounds();
    const float w = box.size.width;
    const float h = box.size.height;
    // For a skeleton of 100 by 200 the rectangle is built from -40, 0, 90 and 190.
    return player_->hitTest(touch.location, eng::Rect(-w / 2 + 10, 0, w - 10, h - 10));
}

bool MapScene::npcTouchBegan(eng::Node* picture, const eng::Touch& touch) {
    if (walking_ || !picture->hitTest(touch.location) || !standsUnder(picture)) return false;
    // Tile and position are noted at the press and used by npcTouchEnd at the release, so the menu
    // is placed by where the picture was when the touch began.
    ItemPIC = tileRow_[picture->getTag()];
    ItemPos = static_cast<int>(picture->getPositionX());
    return true;
}

void MapScene::npcTouchEnd(eng::Node* picture, const eng::Touch& touch) {
    // While an exit is selected, people give no menu; the selection has to be dropped first.
    if (selectedExit_ != kNoExit || !picture->hitTest(touch.location)) return;
    const int person = MapObjectCode::person(objectRow_[picture->getTag()]);
    if (isDead(person)) return;
    const std::string name = personName(person);
    // DoNPCMenu takes no arguments, so the person's details are put into VUI's shared fields
    // before it is called.
    VUI::NPCName = name;
    VUI::NPCTileIndex = picture->getTag();
    VUI::NPCMenuX = ItemPos + 2;
    VUI::NPCPIC = ItemPIC;
    VUI::NPCID = person;
    VUI::CreateNPCLastItem(person);
    VUI::DoNPCMenu();
    showNpcName(name);
}

void MapScene::showNpcName(const std::string& name) {
    eng::Ptr<eng::ui::Text> label = eng::ui::Text::create(name, 40);
    label->setTextAreaSize({150, 50});
    // Four characters at this size are wider than the area: a name stays on
    // one line, centred over it, rather than losing its last character to a
    // second line.
    label->setWrapped(false);
    label->setHAlign(eng::ui::HAlign::Center);
    label->setAnchorPoint({0.5f, 0});
    label->setName("npcname");
    label->setHighlighted(true);
    // The label starts at y 750 and slides to 650 in 0.2 seconds.
    label->setPosition(640, 750);
    addChild(label);
    label->runAction(eng::MoveTo::create(0.2f, {640, 650}));
}

// The event fires at the press, not at the release, and its number is decoded from the object code
// of the picture's column.
bool MapScene::objectTouchBegan(eng::Node* picture, const eng::Touch& touch) {
    if (walking_ || !picture->hitTest(touch.location) || !standsUnder(picture)) return false;
    VEnter::DealEnterEvent(MapObjectCode::event(objectRow_[picture->getTag()]));
    return true;
}

bool MapScene::spriteTouchBegan(eng::Node* picture, const eng::Touch& touch) {
    if (walking_ || !picture->hitTest(touch.location) || !standsUnder(picture)) return false;
    SoundManager::Play("audio/pickup.mp3");
    const int tag = picture->getTag();
    // A second tap on the selected exit lets it go: with 9 selected, a tap on 9 shrinks it and
    // leaves kNoExit.
    if (selectedExit_ == tag) {
        picture->runAction(eng::ScaleTo::create(kSelectSeconds, 1));
        selectedExit_ = kNoExit;
        return true;
    }
    // This must run before selectedExit_ takes the new tag, because deselectExit shrinks whatever
    // that field names and then clears it.
    deselectExit(kSelectSeconds);
    picture->runAction(eng::ScaleTo::create(kSelectSeconds, kSelectedScale));
    selectedExit_ = tag;
    return true;
}

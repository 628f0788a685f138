/*
 * Builds the animated title screen and starts or resumes a game from its enter button. init lays
 * out the pictures and attaches the touch listener to the button. A release on the button looks up
 * the stored game ID: without one the first run begins, otherwise the saved data is loaded. Nodes
 * needed after init are found again by name, so the names given there must match the later
 * lookups.
 */
#include "app/StartPage.h"

#include "data/SoundManager.h"
#include "data/V.h"
#include "data/VCore.h"
#include "data/VGoodsData.h"
#include "data/VPlayer.h"
#include "eng/Actions.h"
#include "eng/Director.h"
#include "eng/Sprite.h"
#include "eng/storage/DeviceStorage.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

namespace {

constexpr const char* kCover = "startpage/bg_cover.png";
constexpr const char* kDragon = "startpage/bg_cover_dragon.png";
constexpr const char* kTitleWord = "startpage/bg_cover_vorna.png";
constexpr const char* kRole = "startpage/bg_cover_role.png";
constexpr const char* kEnter = "startpage/btn_entergame.png";
constexpr const char* kButtonSound = "audio/button.mp3";

// Also the title word's delay, so the word appears as the dragon arrives even if this changes.
constexpr float kSlideSeconds = 0.25f;
constexpr float kTurnSeconds = 5;
constexpr float kTitleFadeSeconds = 0.1f;
constexpr float kTitleBlinkSeconds = 1;
constexpr int kTitleBlinks = 2;
constexpr float kEnterFadeSeconds = 1;
constexpr float kEdge = 50;       // the dragon's distance from the left and top edges
constexpr float kEnterLift = 20;  // the enter button above the bottom edge
// Out of 255, so about 70 percent opaque.
constexpr std::uint8_t kPressedOpacity = 180;
constexpr float kPressedScale = 1.2f;
constexpr float kIntroSeconds = 25;

eng::Ptr<eng::Sprite> centred(const char* file, const eng::Vec2& at) {
    eng::Ptr<eng::Sprite> sprite = eng::Sprite::create(file);
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(at);
    return sprite;
}

// A load that failed earlier in this run may have left its record's
// attributes, story words, forged weapon and version behind.
void startNewGame() {
    VPlayer::Reset();
    VCore::Reset();
    VGoodsData::Reset();
    V::Version = 0;
}

// Undoes both parts of the pressed look, for a release off the button or a cancelled touch.
void restoreLook(eng::Node& button) {
    button.setOpacity(255);
    button.setScale(1);
}

}  // namespace

eng::Ptr<eng::Scene> StartPage::createScene() {
    return eng::sceneWith<StartPage>();
}

eng::Ptr<StartPage> StartPage::create() {
    return eng::create<StartPage>();
}

StartPage::~StartPage() = default;

bool StartPage::init() {
    if (!Layer::init()) return false;
    // Scripted runs name the title's nodes from here.
    setName(kLayerName);
    const eng::Vec2 origin = eng::Director::get().getVisibleOrigin();
    const eng::Size size = eng::Director::get().getVisibleSize();

    addChild(centred(kCover, {origin.x + size.width / 2, origin.y + size.height / 2}));

    // Only the dragon's lowest 50 pixels show below the top edge; it drops in
    // until its top edge is 50 pixels below the top, then turns.
    eng::Ptr<eng::Sprite> dragon = eng::Sprite::create(kDragon);
    const eng::Size d = dragon->getContentSize();
    // For a dragon 200 by 300 in a view 720 high, home is (150, 520) and the start below is (150,
    // 820), so the drop is one picture height.
    const eng::Vec2 dragonHome{d.width / 2 + kEdge, size.height - kEdge - d.height / 2};
    dragon->setAnchorPoint({0.5f, 0.5f});
    dragon->setPosition(d.width / 2 + kEdge, size.height - kEdge + d.height / 2);
    addChild(dragon);
    // The slide and the first turn take 5.25 seconds together; only then does the callback start
    // the endless turning.
    dragon->runAction(eng::Sequence::create(eng::MoveTo::create(kSlideSeconds, dragonHome),
                                            eng::RotateBy::create(kTurnSeconds, 360),
                                            eng::CallFunc::create([this] { CALLBACK_DRAGONROTATE(); })));
    // The picture path doubles as the node's name, by which CALLBACK_DRAGONROTATE finds it.
    dragon->setName(kDragon);

    // Centred on the dragon's resting place and added after it, so the word is drawn on top.
    eng::Ptr<eng::Sprite> word = centred(kTitleWord, dragonHome);
    addChild(word);
    // Hidden until the fade, which otherwise would follow a word already in view during the slide.
    word->setOpacity(0);
    word->runAction(eng::Sequence::create(eng::DelayTime::create(kSlideSeconds),
                                          eng::FadeIn::create(kTitleFadeSeconds),
                                          eng::Blink::create(kTitleBlinkSeconds, kTitleBlinks)));

    eng::Ptr<eng::Sprite> role = eng::Sprite::create(kRole);
    const eng::Size r = role->getContentSize();
    role->setAnchorPoint({0.5f, 0.5f});
    // Starts with its left edge on the view's right edge, so it is just out of sight; its top is
    // flush with the view's, and the slide changes only x.
    role->setPosition(size.width + r.width / 2, size.height - r.height / 2);
    addChild(role);
    // The dragon's width is used here, so the two centres end up mirrored: in a view 1280 wide
    // with a dragon 200 wide they rest at x 150 and x 1130.
    role->runAction(
        eng::MoveTo::create(kSlideSeconds, {size.width - d.width / 2 - kEdge, size.height - r.height / 2}));

    eng::Ptr<eng::Sprite> enter = eng::Sprite::create(kEnter);
    enter->setAnchorPoint({0.5f, 0.5f});
    enter->setPosition(size.width / 2, enter->getContentSize().height / 2 + kEnterLift);
    enter->setName(kEnterButton);
    addChild(enter);
    enter->setOpacity(0);
    enter->runAction(eng::FadeIn::create(kEnterFadeSeconds));

    auto listener = eng::TouchListener::create(true);
    listener->onBegan = [this](const eng::Touch& t) { return onEnterTouchBegan(t); };
    listener->onEnded = [this](const eng::Touch& t) { onEnterTouchEnded(t); };
    listener->onCancelled = [this](const eng::Touch& t) { onEnterTouchCancelled(t); };
    enter->addTouchListener(listener);
    return true;
}

void StartPage::CALLBACK_DRAGONROTATE() {
    // Each pass is a full circle, so the repeats join without a jump. If the dragon is gone,
    // nothing happens.
    if (eng::Node* dragon = getChildByName(kDragon))
        dragon->runAction(eng::RepeatForever::create(eng::RotateBy::create(kTurnSeconds, 360)));
}

// The touch handlers use the result without a null check, so the button must remain a child under
// this name while its listener can fire.
eng::Node* StartPage::enterButton() const {
    return getChildByName(kEnterButton);
}

bool StartPage::onEnterTouchBegan(const eng::Touch& touch) {
    eng::Node* button = enterButton();
    if (!button->hitTest(touch.location)) return false;
    button->setOpacity(kPressedOpacity);
    button->setScale(kPressedScale);
    return true;
}

void StartPage::onEnterTouchEnded(const eng::Touch& touch) {
    SoundManager::Play(kButtonSound);
    MapScene::Instance = this;
    eng::Node* button = enterButton();
    // A finger that slid off the button before lifting gets the sound but starts nothing.
    if (!button->hitTest(touch.location)) {
        restoreLook(*button);
        return;
    }
    // Read before the ID is checked, so the account is set for a first run as well as for a load.
    VUI::LoginAccount = eng::storage::DeviceStorage::plain().get("account");
    const std::string id = V::ReadStoredGameID();
    // An empty ID means there is no saved game to load.
    if (id.empty()) {
        runFirstRun();
        return;
    }
    V::GameID = id;
    V::LoadAllDatas(&StartPage::onLoadDone);
    // It stays dimmed, so the player sees it was taken, and works again
    // after a failed load.
    button->setScale(1);
}

void StartPage::onEnterTouchCancelled(const eng::Touch&) {
    restoreLook(*enterButton());
}

void StartPage::runFirstRun() {
    // The reset comes before the intro, so nothing from a failed load is carried into the new
    // game.
    startNewGame();
    startInfo();
    // Runs onWaitLogin once, 25 seconds after being scheduled here.
    scheduleOnce([this](float seconds) { onWaitLogin(seconds); }, kIntroSeconds, kWaitLoginKey);
}

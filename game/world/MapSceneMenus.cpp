// The map's four buttons and the main menu the main-menu button opens.
#include <functional>
#include <string>

#include "battle/BUI.h"
#include "data/SoundManager.h"
#include "eng/CompositeActions.h"
#include "eng/Director.h"
#include "eng/InstantActions.h"
#include "eng/IntervalActions.h"
#include "eng/ui/Button.h"
#include "eng/ui/LayoutBuilder.h"
#include "eng/ui/Panel.h"
#include "ui/LayoutNodes.h"
#include "ui/MainMenuNodes.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

namespace {

constexpr const char* kButtonSound = "audio/button.mp3";
constexpr int kButtonsZ = 1;
constexpr int kMainMenuZ = 2;
constexpr float kSlideSeconds = 0.2f;
// The menu slides down from this far above its place, and back up.
const eng::Vec2 kMenuAway{0, 150};
// The arrows' top edge.
constexpr float kArrowTop = 270;

// A main-menu button's screen, by button name.
void OpenScreen(const std::string& name) {
    if (name == "Button_view") VUI::DoPlayerView();
    if (name == "Button_object") VUI::DoPlayerObject();
    if (name == "Button_skill") VUI::DoPlayerSkill();
    if (name == "Button_function") VUI::DoFuction();
}

// The menu on the host, unless it is gone or sliding away.
eng::Node* LiveMainMenu() {
    // The host may be null or a layer without a main menu; both give null here.
    eng::Node* host = MapScene::Instance;
    eng::Node* menu = host ? host->getChildByName(mainmenu::kLayer) : nullptr;
    return menu && menu->getTag() != mainmenu::kClosingTag ? menu : nullptr;
}

// Acts on the release only. The menu is looked up anew at each release instead of being captured,
// because it may have been removed or begun to close since the press.
void OnMainMenuButton(const std::string& name, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Ended) return;
    // A release that began before the slide-out opens nothing over a menu
    // about to vanish.
    eng::Node* menu = LiveMainMenu();
    if (!menu) return;
    SoundManager::Play(kButtonSound);
    auto& button = LayoutNodes::Get<eng::ui::Button>(menu, std::string(mainmenu::kPanel) + "/" + name);
    // The pressed button is dimmed and takes no more touches, so a second tap can't open the same
    // screen twice.
    button.setBright(false);
    button.setTouchEnabled(false);
    OpenScreen(name);
}

}  // namespace

// Describes the four buttons in a local table and builds them in one loop. Positions come from
// functions because they depend on the size of the image, known only once the item exists.
void MapScene::initMenus() {
    const eng::Director& director = eng::Director::get();
    const eng::Vec2 o = director.getVisibleOrigin();
    const eng::Size v = director.getVisibleSize();
    struct Button {
        const char* normal;
        const char* pressed;
        const char* menuName;
        eng::ui::MenuItemImage::Callback act;
        eng::Vec2 (*centre)(eng::Vec2 o, eng::Size v, eng::Size own);
    };
    const Button buttons[] = {
        {"CloseNormal.png", "CloseSelected.png", "", [this](auto* item) { menuCloseCallback(item); },
         [](eng::Vec2 o, eng::Size v, eng::Size s) {
             // This button stands half its size away from the corner: 40 by 40 in a view 1000 wide
             // is centred at x 960, y 40. The other three touch the edge of the view.
             return eng::Vec2(o.x + v.width - s.width, o.y + s.height);
         }},
        {"press_menu_nomal.png", "press_menu.png", "btn_mainmenu",
         [this](auto* item) { mainMenuCallback(item); },
         [](eng::Vec2 o, eng::Size v, eng::Size s) {
             return eng::Vec2(o.x + v.width - s.width / 2, o.y + v.height - s.height / 2);
         }},
        {"ui/press_right_nomal.png", "ui/press_right.png", "btn_rightmenu",
         [this](auto*) { onArrow(kFacingRight); },
         [](eng::Vec2 o, eng::Size v, eng::Size s) {
             // An arrow 100 high is centred at 220 above the origin and so reaches from 170 to
             // 270.
             return eng::Vec2(o.x + v.width - s.width / 2, o.y + kArrowTop - s.height / 2);
         }},
        {"ui/press_left_nomal.png", "ui/press_left.png", "btn_leftmenu",
         [this](auto*) { onArrow(kFacingLeft); },
         [](eng::Vec2 o, eng::Size, eng::Size s) {
             return eng::Vec2(o.x + s.width / 2, o.y + kArrowTop - s.height / 2);
         }},
    };
    // The wrapper keeps its own copy of act, since the table is gone when this method returns. It
    // asks for a pending map change at each press, not once at build time.
    for (const Button& b : buttons) {
        // A menu or screen opened while the map is being left would land on it.
        auto act = [this, act = b.act](eng::ui::MenuItemImage* item) {
            if (!mapChangePending()) act(item);
        };
        eng::Ptr<eng::ui::MenuItemImage> item = eng::ui::MenuItemImage::create(b.normal, b.pressed, act);
        item->setPosition(b.centre(o, v, item->getContentSize()));
        eng::Ptr<eng::ui::Menu> menu = eng::ui::Menu::create(item.get());
        // With the menu at the origin, the item's position is also its position in the layer.
        menu->setPosition(0, 0);
        // The corner button has an empty name, and its menu stays unnamed.
        if (*b.menuName) menu->setName(b.menuName);
        addChild(menu, kButtonsZ);
    }
}

void MapScene::onArrow(int facing) {
    SoundManager::Play(kButtonSound);
    startWalking(facing);
}

void MapScene::menuCloseCallback(eng::ui::MenuItemImage* /*sender*/) {
    SoundManager::Play(kButtonSound);
    BUI::ShowNetMain();
}

void MapScene::mainMenuCallback(eng::ui::MenuItemImage* /*sender*/) {
    SoundManager::Play(kButtonSound);
    // While walking the button only stops the walk.
    if (walking_) {
        stopWalking();
        return;
    }
    openMainMenu();
}

// Loads a fresh menu at each opening, wires its buttons and slides it in. The name set here is how
// LiveMainMenu, mainMenuTouchEnded and onMainMenuEnded find it again.
void MapScene::openMainMenu() {
    eng::Ptr<eng::ui::Widget> menu = eng::ui::loadLayout(mainmenu::kLayout);
    menu->setName(mainmenu::kLayer);
    addChild(menu, kMainMenuZ);
    for (const char* name : mainmenu::kButtons)
        LayoutNodes::Get<eng::ui::Button>(menu.get(), std::string(mainmenu::kPanel) + "/" + name)
            .addTouchEventListener(
                [name = std::string(name)](eng::ui::Widget*, eng::ui::TouchEventType type) {
                    OnMainMenuButton(name, type);
                });
    auto& container = LayoutNodes::Get<eng::ui::Panel>(menu.get(), mainmenu::kContainer);
    auto listener = eng::TouchListener::create(true);
    listener->onBegan = [this](const eng::Touch& t) { return mainMenuTouchBegan(t); };
    listener->onEnded = [this](const eng::Touch& t) { mainMenuTouchEnded(t); };
    container.addTouchListener(listener);
    // Set before the action starts, so the container slides from y 150 down to 0 instead of
    // appearing in place.
    container.setPosition(kMenuAway);
    container.runAction(eng::MoveTo::create(kSlideSeconds, {0, 0}));
}

// Takes every touch, wherever it begins on the container; the release then closes the menu.
bool MapScene::mainMenuTouchBegan(const eng::Touch& /*touch*/) {
    return true;
}

void MapScene::mainMenuTouchEnded(const eng::Touch& /*touch*/) {
    eng::Node* menu = getChildByName(mainmenu::kLayer);
    // A further release during the slide-out stops here, as the closing tag is already set, so the
    // slide is not started again.
    if (!menu || menu->getTag() == mainmenu::kClosingTag) return;
    // From here on the menu takes no more presses: one slide-out, and no
    // screen opening over a menu about to vanish.
    menu->setTag(mainmenu::kClosingTag);
    for (const char* name : mainmenu::kButtons)
        LayoutNodes::Get<eng::ui::Button>(menu, std::string(mainmenu::kPanel) + "/" + name)
            .setTouchEnabled(false);
    auto& container = LayoutNodes::Get<eng::ui::Panel>(menu, mainmenu::kContainer);
    // A tap within the 0.2 seconds of the slide-in would otherwise leave two moves pulling the
    // container in opposite directions.
    container.stopAllActions();
    // The removal comes last in the sequence, so the menu stays a child of the layer until it has
    // slid away. Until then the closing tag makes LiveMainMenu treat it as gone.
    container.runAction(eng::Sequence::create(eng::MoveTo::create(kSlideSeconds, kMenuAway),
                                              eng::CallFunc::create([this] { onMainMenuEnded(); })));
}

void MapScene::onMainMenuEnded() {
    removeChildByName(mainmenu::kLayer);
}

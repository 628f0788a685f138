// The map's four buttons and the main menu: where they stand, what they do,
// and that the open menu keeps every touch from the map below.
#include <string>

#include "MapExitKit.h"
#include "eng/audio/RecordingAudio.h"
#include "eng/ui/Button.h"
#include "eng/ui/Menu.h"
#include "ui/VUI.h"

namespace {

constexpr double kFrame = 1.0 / 60;
const std::string kMainMenu = "layer_mainmenu";
const std::string kButtons = "layer_mainmenu/Panel_container/Panel_mainmenu/";
// Beside the menu's panel, on the ground of the map.
constexpr eng::Vec2 kBeside{300, 100};

class MapMenusTest : public MapExitTest {
  protected:
    void SetUp() override {
        MapExitTest::SetUp();
        scene = open(0);
    }
    eng::Node* menuItem(const std::string& menuName) {
        eng::Node* menu = scene->getChildByName(menuName);
        return menu && !menu->getChildren().empty() ? menu->getChildren()[0].get() : nullptr;
    }
    eng::Node* cornerItem() {
        for (const auto& child : scene->getChildren())
            if (auto* menu = dynamic_cast<eng::ui::Menu*>(child.get()); menu && menu->getName().empty())
                return menu->getChildren()[0].get();
        return nullptr;
    }
    eng::Node* node(const std::string& path) { return tk::find(scene, path); }
    eng::ui::Button* button(const std::string& name) {
        return dynamic_cast<eng::ui::Button*>(node(kButtons + name));
    }
    static void tapIn(eng::Node* n) {
        ASSERT_NE(n, nullptr);
        tk::tapAt(n->worldCenter());
    }
    void openMainMenu() {
        tapIn(menuItem("btn_mainmenu"));
        tk::advance(0.2);
        ASSERT_NE(scene->getChildByName(kMainMenu), nullptr);
    }
    static int played(const std::string& sound) {
        return eng::recordingAudio()->count(eng::AudioCall::PlayEffect, sound);
    }
    MapScene* scene = nullptr;
};

}  // namespace

// Centres from the pictures' sizes on the 1280 x 720 screen: the corner
// button 80 x 80, the main-menu button 100 x 100, the arrows 110 x 110 with
// their top at y 270.
TEST_F(MapMenusTest, TheButtonsStandWhereTheirPicturesSizesPutThem) {
    struct Case {
        const char* what;
        eng::Node* item;
        float x, y;
    };
    const Case cases[] = {
        {"corner", cornerItem(), 1280 - 80, 80},
        {"main menu", menuItem("btn_mainmenu"), 1280 - 50, 720 - 50},
        {"right arrow", menuItem("btn_rightmenu"), 1280 - 55, 270 - 55},
        {"left arrow", menuItem("btn_leftmenu"), 55, 270 - 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.item, nullptr);
        EXPECT_FLOAT_EQ(c.item->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(c.item->getPositionY(), c.y);
        EXPECT_EQ(c.item->getParent()->getLocalZOrder(), 1);
        EXPECT_FLOAT_EQ(c.item->getParent()->getPositionX(), 0);
    }
}

TEST_F(MapMenusTest, AnArrowWalksOnAfterTheFingerIsLiftedUntilTheGroundIsTapped) {
    tapIn(menuItem("btn_rightmenu"));
    EXPECT_TRUE(scene->isWalking());
    EXPECT_EQ(scene->facing(), MapScene::kFacingRight);
    EXPECT_EQ(played("audio/button.mp3"), 1);
    tk::advance(0.5);
    EXPECT_TRUE(scene->isWalking());
    tapIn(menuItem("btn_leftmenu"));
    EXPECT_EQ(scene->facing(), MapScene::kFacingLeft);
    tk::tapAt(kBeside);
    EXPECT_FALSE(scene->isWalking());
}

TEST_F(MapMenusTest, TheMainMenuButtonFirstStopsAWalkThenSlidesTheMenuInFromAbove) {
    tapIn(menuItem("btn_rightmenu"));
    tapIn(menuItem("btn_mainmenu"));
    EXPECT_FALSE(scene->isWalking());
    EXPECT_EQ(scene->getChildByName(kMainMenu), nullptr);

    tapIn(menuItem("btn_mainmenu"));
    eng::Node* menu = scene->getChildByName(kMainMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), 2);
    eng::Node* container = node("layer_mainmenu/Panel_container");
    EXPECT_GT(container->getPositionY(), 100);
    tk::advance(0.2);
    EXPECT_FLOAT_EQ(container->getPositionY(), 0);
    EXPECT_EQ(played("audio/button.mp3"), 3);
}

// While the menu is open a tap on the ground, an arrow or a person (column
// 28 of map 0, the player standing under him) reaches none of them.
TEST_F(MapMenusTest, TheOpenMenuKeepsEveryTouchFromTheMapBelow) {
    const int centre = static_cast<int>(columnX(scene, 28)) + 2;
    scene = open(0, 640, 1, centre - 640);
    openMainMenu();
    for (const eng::Vec2 at : {eng::Vec2{1270, 100}, menuItem("btn_rightmenu")->worldCenter(),
                               eng::Vec2{columnX(scene, 28), 400}}) {
        tk::touchBegan(at);
        EXPECT_FALSE(scene->isWalking());
        tk::touchEnded(at);
        tk::advance(0.3);
        ASSERT_EQ(scene->getChildByName(kMainMenu), nullptr) << "closed by the tap beside its panel";
        EXPECT_FALSE(scene->isWalking());
        EXPECT_NE(VUI::NPCID, 32) << "no person menu";
        EXPECT_EQ(scene->getChildByName("npcname"), nullptr);
        openMainMenu();
    }
}

TEST_F(MapMenusTest, ATapBesideClosesTheMenuOnceAfterItsSlide) {
    openMainMenu();
    tk::tapAt(kBeside);
    tk::advance(0.1);
    // The second tap neither restarts the slide nor closes anything more.
    tk::tapAt(kBeside);
    ASSERT_NE(scene->getChildByName(kMainMenu), nullptr);
    EXPECT_GT(node("layer_mainmenu/Panel_container")->getPositionY(), 0);
    tk::advance(0.2 - 3 * kFrame);
    EXPECT_EQ(scene->getChildByName(kMainMenu), nullptr);
    tk::advance(0.5);
    EXPECT_EQ(scene->getChildByName(kMainMenu), nullptr);
}

TEST_F(MapMenusTest, AButtonPressedDuringTheSlideOutOpensNothing) {
    openMainMenu();
    const eng::Vec2 function = button("Button_function")->worldCenter();
    const int sounds = played("audio/button.mp3");
    tk::tapAt(kBeside);
    EXPECT_FALSE(button("Button_function")->isTouchEnabled());
    tk::tapAt(function);
    tk::advance(0.3);
    EXPECT_EQ(scene->getChildByName(kMainMenu), nullptr);
    EXPECT_EQ(scene->getChildByName("layer_itemlist"), nullptr);
    EXPECT_EQ(played("audio/button.mp3"), sounds);
    // The screens' give-back finds no menu and does nothing.
    VUI::EnableMainMenu();
}

TEST_F(MapMenusTest, TheFunctionButtonStaysDimmedUntilItsMenuCloses) {
    openMainMenu();
    tapIn(button("Button_function"));
    EXPECT_FALSE(button("Button_function")->isBright());
    EXPECT_FALSE(button("Button_function")->isTouchEnabled());
    ASSERT_NE(scene->getChildByName("layer_itemlist"), nullptr);
    tk::tapAt(kBeside);
    tk::advance(0.3);
    EXPECT_EQ(scene->getChildByName("layer_itemlist"), nullptr);
    EXPECT_NE(scene->getChildByName(kMainMenu), nullptr) << "the menu stays beneath";
    EXPECT_TRUE(button("Button_function")->isBright());
    EXPECT_TRUE(button("Button_function")->isTouchEnabled());
}

// The status, inventory and skills screens are still to come: each button
// sounds and gives the menu back at once.
// A screen's button stays dimmed while its screen is open over the menu; a
// tap beside the screen closes it and gives every button back.
TEST_F(MapMenusTest, TheScreenButtonsOpenTheirScreensAndGetTheMenuBackOnClosing) {
    openMainMenu();
    const struct {
        const char* button;
        const char* layer;
    } screens[] = {{"Button_view", "layer_playerview"},
                   {"Button_object", "layer_playerobject"},
                   {"Button_skill", "layer_playerskill"}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.button);
        const int sounds = played("audio/button.mp3");
        tapIn(button(screen.button));
        EXPECT_EQ(played("audio/button.mp3"), sounds + 1);
        EXPECT_FALSE(button(screen.button)->isBright());
        EXPECT_FALSE(button(screen.button)->isTouchEnabled());
        ASSERT_NE(scene->getChildByName(screen.layer), nullptr);
        tk::advance(0.3);
        tk::tapAt({60, 60});
        tk::advance(0.3);
        EXPECT_EQ(scene->getChildByName(screen.layer), nullptr);
        EXPECT_TRUE(button(screen.button)->isBright());
        EXPECT_TRUE(button(screen.button)->isTouchEnabled());
        EXPECT_NE(scene->getChildByName(kMainMenu), nullptr);
    }
}

// Map 0: column 26 the general store's exit; town 0 of the travel list.
TEST_F(MapMenusTest, WhileTheMapIsBeingLeftItsButtonsDoNothing) {
    for (const bool flying : {false, true}) {
        SCOPED_TRACE(flying ? "waiting to fly off" : "walking out");
        // Flying last: its scene would change map under the next case.
        if (flying) {
            scene = open(0);
            scene->flyTo(0);
        } else {
            scene = standUnder(0, 26);
            tapTwice(column(scene, 26));
        }
        ASSERT_TRUE(scene->mapChangePending());
        const int sounds = played("audio/button.mp3");
        for (eng::Node* item :
             {cornerItem(), menuItem("btn_mainmenu"), menuItem("btn_rightmenu"), menuItem("btn_leftmenu")})
            tapIn(item);
        EXPECT_FALSE(scene->isWalking());
        EXPECT_EQ(scene->getChildByName(kMainMenu), nullptr);
        EXPECT_EQ(scene->getChildByName("layer_netmain"), nullptr);
        EXPECT_EQ(played("audio/button.mp3"), sounds);
    }
}

TEST_F(MapMenusTest, TheCornerButtonOpensTheLinkBattleMenu) {
    tapIn(cornerItem());
    EXPECT_EQ(played("audio/button.mp3"), 1);
    EXPECT_NE(scene->getChildByName("layer_netmain"), nullptr);
}

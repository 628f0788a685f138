/*
 * Checks the player's four-page status screen: the text built from VPlayer, the opening and
 * closing motion, and what closing does to the main menu. Most tests set VPlayer fields, open the
 * screen and read a page's Text_info, either whole or by line. Values are set before opening, and
 * tests that open the screen repeatedly remove the old layer first. The motion tests count frames
 * of 1/60 s, so a 0.2 s movement takes twelve of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "PopupTestKit.h"
#include "data/VPlayer.h"
#include "eng/ui/PageView.h"
#include "eng/ui/Text.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kPages = "layer_playerview/Panel_container/PageView_playerview";
const char* const kEmblem = "layer_playerview/Panel_container/Image_1";

class PlayerView : public PopupTest {
  protected:
    // Looks the view up on each call, since tests remove the screen and open it again. The screen
    // must be open: the result of the lookup is dereferenced unchecked.
    eng::ui::PageView& Pages() { return static_cast<eng::ui::PageView&>(*Layer(kPages)); }
    eng::ui::Text& InfoText(int page) {
        return static_cast<eng::ui::Text&>(*tk::find(Pages().getPage(page), "Text_info"));
    }
    std::string Info(int page) { return InfoText(page).text(); }
    // Lines count from 0, and a line that does not exist throws from at() instead of reading past
    // the end.
    std::string Line(int page, int line) { return InfoText(page).lines().at(std::size_t(line)); }
    // Opens the screen and lets it grow.
    void Open() {
        // Growing takes twelve frames; the thirteenth leaves the page view at full size with its
        // emblem shown.
        VUI::DoPlayerView();
        Frames(13);
    }
};

TEST_F(PlayerView, FourPagesWithTheirTitlesAndNumbers) {
    Open();
    // Stops the test on a wrong count, because the loops below fetch pages 0 to 3 by index.
    ASSERT_EQ(Pages().pageCount(), 4);
    const char* const titles[] = {"状态", "描述", "属性", "婚姻"};
    const char* const numbers[] = {"1/4 页", "2/4 页", "3/4 页", "4/4 页"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tk::textOf(tk::find(Pages().getPage(i), "Text_title")), titles[i]);
        EXPECT_EQ(tk::textOf(tk::find(Pages().getPage(i), "Text_pagenum")), numbers[i]);
    }
    EXPECT_EQ(Pages().getCurrentPageIndex(), 0);
    EXPECT_EQ(Info(3), "你还是光棍一条") << "no line end on the last page";
    // Side by side, each inset by 20 in its page-wide slot: only the first
    // is in sight.
    const float width = Pages().getContentSize().width;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The slots are one view width apart, so page 2 stands at 20 + 2 x width.
        EXPECT_EQ(Pages().getPage(i)->getPosition(), (eng::Vec2{20 + i * width, 20}));
    }
}

// A new game: 375 food and 360 water at age 14; without magic the status
// page ends on an empty line.
TEST_F(PlayerView, TheStatusPageWithAndWithoutMagic) {
    Open();
    // Both forms of the page have six line ends. With magic, its line goes in before the
    // experience line and the empty line at the end falls away.
    EXPECT_EQ(Info(0),
              "食物: 100 / 375\r\n饮水: 100 / 360\r\n生命: 100 / 100 (100%)\r\n内力: 0 / 0 (+0)\r\n"
              "经验: 0 潜能: 0\r\n\r\n");
    // Closed and opened again so that the page is built from the values set below.
    popup::RemoveOldest("layer_playerview");
    VPlayer::NowMP = 12;
    VPlayer::MaxMP = 30;
    VPlayer::PullMagic = 3;
    VPlayer::NowFP = 40;
    VPlayer::MaxFP = 80;
    VPlayer::PullPower = 5;
    VPlayer::Exp = 1500;
    VPlayer::SkillPoint = 77;
    Open();
    EXPECT_EQ(Info(0),
              "食物: 100 / 375\r\n饮水: 100 / 360\r\n生命: 100 / 100 (100%)\r\n内力: 40 / 80 (+5)\r\n"
              "法力: 12 / 30 (+3)\r\n经验: 1500 潜能: 77\r\n");
}

TEST_F(PlayerView, TheLifeLineShowsTheWoundCapAsAWholePercentOfMaximumLife) {
    // The percentage is cap x 100 / maximum with the fraction dropped: 199 of 200 is 99.5 and
    // shows 99, 1 of 3 shows 33. It does not depend on current life, which may even stand above
    // the cap, as in 10 / 1. A maximum of 0 shows 0%.
    const struct {
        int now, cap, max;
        const char* line;
    } cases[] = {
        {50, 80, 0, "生命: 50 / 80 (0%)"},
        {120, 120, 120, "生命: 120 / 120 (100%)"},
        {150, 199, 200, "生命: 150 / 199 (99%)"},
        {10, 1, 3, "生命: 10 / 1 (33%)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        VPlayer::NowHP = c.now;
        VPlayer::ValueHP = c.cap;
        VPlayer::MaxHP = c.max;
        Open();
        EXPECT_EQ(Line(0, 2), c.line);
        popup::RemoveOldest("layer_playerview");
    }
}

TEST_F(PlayerView, TheDescriptionPageByAgeSexAndLooks) {
    VPlayer::Name = "令狐";
    VUI::LoginAccount = "hero01";
    // A year of age is 256 units of time: 3584 / 256 = 14, 4095 still gives 15, 4096 gives 16 and
    // 5000 gives 19. Below 16 the childish look replaces the graded one; from 16 on the text
    // depends on sex and grade. Only sex 1 reads as female, so 2 gives the male texts.
    const struct {
        int time, sex, appearance;
        const char* age;
        const char* looks;
    } cases[] = {
        {3584, 0, 5, "你是一位 14 岁的男性", "你看起来一脸稚气"},
        {4095, 1, 5, "你是一位 15 岁的女性", "你看起来一脸稚气"},
        {4096, 0, 0, "你是一位 16 岁的男性", "你长得面目狰狞,牛嘴马眼"},
        {4096, 1, 0, "你是一位 16 岁的女性", "你长得惨不忍睹,貌赛无盐"},
        {5000, 2, 7, "你是一位 19 岁的男性", "你长得五官端正,双眼有神"},
        {5000, 1, 12, "你是一位 19 岁的女性", "你长得人间仙子,美央绝伦"},
        // Grade 13 only comes from a damaged record: it reads as grade 12.
        {5000, 0, 13, "你是一位 19 岁的男性", "你长得仪表堂堂,风流俊雅"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        VPlayer::Time = c.time;
        VPlayer::Sex = c.sex;
        VPlayer::Appearance = c.appearance;
        Open();
        // Sect 0, a rating of 0 and strength 20 / 20 = grade 1.
        EXPECT_EQ(Info(1), std::string("[普通百姓]令狐(hero01)\r\n") + c.age + "\r\n" + c.looks +
                               "\r\n武艺看起来不堪一击\r\n出手似乎很轻\r\n");
        popup::RemoveOldest("layer_playerview");
    }
}

// Strength gains fist / 10, agility lightness / 10, comprehension letters
// / 10 and constitution inner force / 10.
TEST_F(PlayerView, TheAttributeLinesShowTheCurrentValueBeforeTheBase) {
    VPlayer::Money = 1234;
    // Tenths are cut off: level 35 adds 3 to strength, 50 adds 5 to agility, and 9 adds nothing to
    // comprehension. Number 0 is a real skill here, not an empty slot: its level 100 adds 10 to
    // the base of 18.
    VPlayer::Skills[0] = {1, 35, 0, 0, 0};
    VPlayer::Skills[1] = {7, 50, 0, 0, 0};
    VPlayer::Skills[2] = {9, 9, 0, 0, 0};
    VPlayer::Skills[3] = {0, 100, 0, 0, 0};
    VPlayer::pGENGU = 18;
    Open();
    EXPECT_EQ(Info(2),
              "金钱: 1234\r\n膂力  [ 23 / 20 ]\r\n敏捷  [ 25 / 20 ]\r\n悟性  [ 20 / 20 ]\r\n"
              "根骨  [ 28 / 18 ]\r\n");
}

// The page view grows from 0.1 in 0.2 s while the emblem is hidden; then
// the emblem turns about its vertical axis.
TEST_F(PlayerView, OpensGrowingThenTurnsItsEmblem) {
    // Called directly, not through Open(), so that the size can be seen before the first frame.
    VUI::DoPlayerView();
    EXPECT_FLOAT_EQ(Layer(kPages)->getScaleX(), 0.1f);
    EXPECT_FALSE(Layer(kEmblem)->isVisible());
    // Half of the twelve frames: 0.1 + 0.9 / 2 = 0.55.
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kPages)->getScaleX(), 0.55f);
    Frames(7);
    EXPECT_FLOAT_EQ(Layer(kPages)->getScaleX(), 1);
    EXPECT_TRUE(Layer(kEmblem)->isVisible());
    Frames(150);
    // Half a turn in 150 frames is 1.2 degrees a frame, so the margin of 8 allows for six frames
    // or so, among them the one or two already turned.
    EXPECT_NEAR(Layer(kEmblem)->getRotationY(), 180, 8) << "half a turn in 2.5 s";
    EXPECT_EQ(Played("audio/popup.mp3") + Played("audio/button.mp3"), 0) << "silent";
}

TEST_F(PlayerView, WithoutAHostNothingOpens) {
    MapScene::Instance = nullptr;
    VUI::DoPlayerView();
    MapScene::Instance = host.get();
    EXPECT_EQ(LayersNamed("layer_playerview"), 0);
}

// A swipe turns the page and leaves the screen open; a tap beside the
// pages hides the emblem and shrinks it away in 0.2 s, once for any number
// of taps.
TEST_F(PlayerView, ASwipeTurnsThePageATapBesideClosesOnce) {
    Open();
    tk::touchBegan({900, 350});
    // The finger travels 600 to the left in two moves, and the thirty frames after the release let
    // the page settle.
    tk::touchMoved({600, 350});
    tk::touchMoved({300, 350});
    tk::touchEnded({300, 350});
    Frames(30);
    EXPECT_EQ(Pages().getCurrentPageIndex(), 1);
    ASSERT_EQ(LayersNamed("layer_playerview"), 1);
    TapInFrame({60, 60});
    EXPECT_FALSE(Layer(kEmblem)->isVisible());
    Frames(2);
    // Two more taps fall in the third frame of the shrink. Nine frames after the first tap's frame
    // the scale is about 1 - 0.9 x 9 / 12 = 0.33, and after twelve the layer is gone. A shrink
    // begun anew by these taps would still have three frames to run.
    TapInFrame({60, 60}, 2);
    Frames(6);
    ASSERT_EQ(LayersNamed("layer_playerview"), 1) << "the first shrink goes on";
    EXPECT_LT(Layer(kPages)->getScaleX(), 0.5f);
    EXPECT_GT(Layer(kPages)->getScaleX(), 0.1f);
    Frames(3);
    EXPECT_EQ(LayersNamed("layer_playerview"), 0);
    EXPECT_EQ(Played("audio/button.mp3"), 0);
}

// The status button dimmed itself; closing gives every button back, once
// the shrink has ended.
TEST_F(PlayerView, ClosingGivesEveryMainMenuButtonBack) {
    // The menu is opened first, so the player screen lies above it, and its buttons are looked up
    // from the menu's own node.
    eng::Node* menu = popup::Open("MainMenu/MainMenuLayer.csb", "layer_mainmenu", nullptr);
    const char* const buttons[] = {"Button_view", "Button_object", "Button_skill", "Button_function"};
    auto button = [menu](const char* name) {
        return static_cast<eng::ui::Widget*>(
            tk::find(menu, std::string("Panel_container/Panel_mainmenu/") + name));
    };
    // All four are dimmed, not just the status button, to show that closing restores each of them.
    for (const char* name : buttons) {
        button(name)->setBright(false);
        button(name)->setTouchEnabled(false);
    }
    Open();
    TapInFrame({60, 60});
    Frames(6);
    // Six frames into the shrink the buttons must still be dim; they come back only with the
    // layer's removal.
    EXPECT_FALSE(button("Button_view")->isBright());
    Frames(8);
    EXPECT_EQ(LayersNamed("layer_playerview"), 0);
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(button(name)->isBright());
        EXPECT_TRUE(button(name)->isTouchEnabled());
    }
}

}  // namespace

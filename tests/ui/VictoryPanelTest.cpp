/*
 * Shows the panel for a won battle and checks its text, its movement, its sounds and the single
 * report when it is tapped away. The goods come from the global array VBattle::WinGetGoods, which
 * has to be filled before ShowBattleWin, while the money is passed in. Closing takes 12 frames,
 * after which the layer is gone, VUI::battleWinCallback is empty and the callback gets -1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "PopupTestKit.h"
#include "battle/VBattle.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kLayer = "layer_textpanel";
const char* const kPanel = "layer_textpanel/Panel_container/Panel_text";
const char* const kInfo = "layer_textpanel/Panel_container/Panel_text/Text_info";
const char* const kSeal = "layer_textpanel/Panel_container/Panel_text/Image_1";
const eng::Vec2 kBesideThePanel{640, 60};

class VictoryPanel : public PopupTest {
  protected:
    // Resizing the copy to the array's length pads it with zeros, so each call overwrites the
    // whole array and no goods stay behind from the case before.
    static void Won(std::vector<int> goods) {
        goods.resize(std::size(VBattle::WinGetGoods));
        std::copy(goods.begin(), goods.end(), VBattle::WinGetGoods);
    }
};

// The list ends at the first 0: {5, 0, 9} names only 猪肉, though 9 is a valid number. Without goods
// the heading still stands.
TEST_F(VictoryPanel, ListsTheMoneyAndGoodsWon) {
    struct Case {
        std::vector<int> goods;
        const char* third;
    };
    // Goods 1 烤鸡腿, 2 包子, 5 猪肉, 8 金创药, 9 生肌膏, 11 钢刀.
    const Case cases[] = {
        {{5, 9, 0}, "物品：猪肉 生肌膏 "},
        {{5, 0, 9}, "物品：猪肉 "},
        {{1, 2, 5, 8, 11}, "物品：烤鸡腿 包子 猪肉 金创药 钢刀 "},
        {{}, "物品："},
    };
    for (const Case& c : cases) {
        Won(c.goods);
        VUI::ShowBattleWin(120, ResultCallback());
        EXPECT_EQ(tk::textOf(Layer(kInfo)), std::string("大获全胜!战斗获得\n金钱：120\n") + c.third)
            << c.third;
        // Closes this case's panel so that the next lookup of kInfo finds the new one.
        popup::RemoveOldest(kLayer);
    }
}

TEST_F(VictoryPanel, DropsWithTheWinSoundAndPulsesItsSeal) {
    VUI::ShowBattleWin(0, ResultCallback());
    EXPECT_EQ(Played("audio/win.mp3"), 1);
    EXPECT_EQ(Played("audio/popup.mp3"), 0);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getPositionY(), 720);
    // The way is 720 - 150 = 570 in 12 frames, so half of it, 285, leaves the panel at 435.
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getPositionY(), 435);
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getPositionX(), 160);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getPositionY(), 150);
    EXPECT_FLOAT_EQ(Layer(kSeal)->getScaleX(), 1);
    // Once the panel has landed the seal grows from 1 to 2 in 6 frames and shrinks back in 6,
    // passing 1.5 halfway.
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kSeal)->getScaleX(), 2);
    Frames(3);
    EXPECT_FLOAT_EQ(Layer(kSeal)->getScaleY(), 1.5);
    Frames(3);
    EXPECT_FLOAT_EQ(Layer(kSeal)->getScaleX(), 1);
}

TEST_F(VictoryPanel, ATapSendsItUpThenEmptiesTheSlotAndReportsMinusOneOnce) {
    std::vector<int> got;
    bool slotEmptyAtReport = false, layerGoneAtReport = false;
    VUI::ShowBattleWin(120, [&](int code) {
        got.push_back(code);
        // Read during the report: the slot is already empty then, unlike the text dialog's slot,
        // which keeps its callback.
        slotEmptyAtReport = !VUI::battleWinCallback;
        layerGoneAtReport = LayersNamed(kLayer) == 0;
    });
    Frames(12);
    tk::tapAt(kBesideThePanel);
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getPositionY(), 435);
    tk::tapAt(kBesideThePanel);  // two frames more
    // 6 + 2 + 3 = 11 frames since the first tap, so the second tap has not restarted the slide if
    // the next frame reports.
    Frames(3);
    EXPECT_TRUE(got.empty());
    Frames(1);
    EXPECT_EQ(got, std::vector<int>{-1}) << "one report for two taps";
    EXPECT_TRUE(slotEmptyAtReport);
    EXPECT_TRUE(layerGoneAtReport);
    EXPECT_EQ(Played("audio/button.mp3"), 0);

    // The next panel without a callback reports to nobody.
    VUI::ShowBattleWin(5, ResultCallback());
    tk::tapAt(kBesideThePanel);
    Frames(12);
    EXPECT_EQ(LayersNamed(kLayer), 0);
    EXPECT_EQ(got, std::vector<int>{-1});
}

TEST_F(VictoryPanel, WithoutAHostNothingIsShownStoredOrPlayed) {
    // Only the scene's static pointer is cleared; the fixture's host lives on and can be asked for
    // its children.
    MapScene::Instance = nullptr;
    std::vector<int> got;
    VUI::ShowBattleWin(120, Record(got));
    EXPECT_FALSE(VUI::battleWinCallback);
    EXPECT_EQ(host->getChildrenCount(), 0u);
    EXPECT_TRUE(eng::recordingAudio()->effectsPlayed().empty());
}

}  // namespace

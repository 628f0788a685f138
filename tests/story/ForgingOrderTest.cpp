// The forging order of map 88 (event 10).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "MapEventKit.h"
#include "ScriptedDice.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VGoodsData.h"
#include "data/VPlayer.h"

namespace {

constexpr int kForging = 10;
constexpr int kForged = 77;

// Each test sets the player's figures and the saved words, fires the event, then reads the pop-up
// and the words back. The base SetUp has to run first, because OpenMap needs the engine and the
// asset folders it prepares.
class ForgingOrder : public MapEventTest {
  protected:
    void SetUp() override {
        MapEventTest::SetUp();
        OpenMap(88);
        // At strength 25 an order takes no draw at all, so tests without scripted dice have one
        // fixed outcome.
        VPlayer::pBILI = 25;
    }
    static int& Word(int w) { return VCore::SaveStory[w]; }
    static std::vector<int> Order() {
        // The experience the last order was placed at, whether one is pending, and its weapon
        // class.
        return {Word(SaveWord::ForgingExp), Word(SaveWord::ForgingOrdered), Word(SaveWord::ForgingClass)};
    }
    // The weapon class choice opened and answered by a button.
    static void Choose(const std::string& button) {
        VEnter::DealEnterEvent(kForging);
        // A failed assertion returns only from Choose; the calling test still goes on.
        ASSERT_EQ(Box(), Text(102));
        Press("layer_infobox", "Panel_container/Panel_infobox/" + button);
    }
};

// Tested in this order: an order pending, 100000 experience since the last
// order, twice that order's experience in money.
TEST_F(ForgingOrder, EachRefusalSaysWhy) {
    // Each case passes the checks before the one it names. 150000 - 50001 is 99999, one short of
    // the gap. With no earlier order the price is twice 0, so having no money is no obstacle and
    // only the gap refuses. In the last case twice 1500000000 is 3000000000, which 32 bits would
    // wrap to a negative price that anyone could pay.
    const struct {
        const char* what;
        int pending, lastExp, exp, money, text;
    } cases[] = {
        {"an order pending", 1, 0, 5000000, 5000000, 107},
        {"99999 since the last", 0, 50001, 150000, 5000000, 104},
        {"no experience yet", 0, 0, 99999, 0, 104},
        {"one short of twice 100000", 0, 100000, 200000, 199999, 105},
        // Twice 1500000000 is more than an int holds.
        {"twice a large experience", 0, 1500000000, INT_MAX, INT_MAX, 105},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Word(SaveWord::ForgingOrdered) = c.pending;
        Word(SaveWord::ForgingExp) = c.lastExp;
        VPlayer::Exp = c.exp;
        VPlayer::Money = c.money;
        VEnter::DealEnterEvent(kForging);
        EXPECT_EQ(Dialog(), Text(c.text));
        TapAway();
        EXPECT_TRUE(Quiet());
        EXPECT_EQ(VPlayer::Money, c.money);
    }
}

TEST_F(ForgingOrder, TheFirstOrderIsFreeAndEachButtonNamesAClass) {
    const struct {
        const char* button;
        int weaponClass;
    } buttons[] = {{"Button_up", 1}, {"Button_down", 6}, {"Button_left", 7}, {"Button_right", 9}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        // Without the reset, the order left pending by the previous button would be refused with
        // text 107.
        VCore::Reset();
        // Exactly the gap from 0, and twice 0 costs nothing, so the 50 stays whole.
        VPlayer::Exp = 100000;
        VPlayer::Money = 50;
        Choose(b.button);
        EXPECT_EQ(Dialog(), Text(108));
        EXPECT_EQ(Order(), (std::vector<int>{100000, 1, b.weaponClass}));
        EXPECT_EQ(VPlayer::Money, 50);
        TapAway();
    }
    // Confirm and cancel order nothing.
    for (const char* button : {"Button_confirm", "Button_cancel"}) {
        VCore::Reset();
        VPlayer::Exp = 100000;
        Choose(button);
        EXPECT_TRUE(Quiet());
        EXPECT_EQ(Order(), (std::vector<int>{0, 0, 0}));
    }
}

// The next order costs twice the experience the last was placed at.
TEST_F(ForgingOrder, AForgedWeaponMayOnlyBeRemadeInItsOwnClass) {
    VPlayer::Goods[0] = {kForged, 0, 1};
    // The forged weapon held is of class 6, so Button_up (class 1) is refused and Button_down
    // (class 6) is accepted.
    VGoodsData::GoodsProperty[kForged][1] = 6;
    Word(SaveWord::ForgingExp) = 100000;
    VPlayer::Exp = 300000;
    VPlayer::Money = 250000;
    Choose("Button_up");
    EXPECT_EQ(Dialog(), Text(97));
    EXPECT_EQ(VPlayer::Money, 250000);
    EXPECT_EQ(Order(), (std::vector<int>{100000, 0, 0}));
    TapAway();

    Choose("Button_down");
    EXPECT_EQ(Dialog(), Text(108));
    // 250000 less twice 100000; the refused choice before it took nothing.
    EXPECT_EQ(VPlayer::Money, 50000);
    EXPECT_EQ(Order(), (std::vector<int>{300000, 1, 6}));
}

// Below strength 25, a draw below 500 of 1000 spoils the order: one of texts
// 98 to 100, and the money is gone.
TEST_F(ForgingOrder, AWeakArmMaySpoilTheOrderAndStillPay) {
    const struct {
        int strength, spoil, which;
        // The bounds expected of the draws: 1000 for spoiling, then 3 to pick the text. A first
        // draw of 500 spoils nothing, so the second is not made.
        std::vector<int> draws;
        int text;
    } cases[] = {
        {24, 499, 0, {1000, 3}, 98},
        {24, 0, 2, {1000, 3}, 100},
        {24, 500, 0, {1000}, 108},
        {25, 0, 0, {}, 108},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        VCore::Reset();
        Word(SaveWord::ForgingExp) = 100000;
        VPlayer::pBILI = c.strength;
        VPlayer::Exp = 200000;
        VPlayer::Money = 200001;
        ScriptedDice dice({c.spoil, c.which});
        Choose("Button_right");
        EXPECT_EQ(Dialog(), Text(c.text));
        EXPECT_EQ(dice.Draws(), c.draws);
        EXPECT_EQ(VPlayer::Money, 1);
        // A spoiled order leaves the last experience at 100000, so the price of the next one does
        // not rise.
        EXPECT_EQ(Order(),
                  c.text == 108 ? (std::vector<int>{200000, 1, 9}) : (std::vector<int>{100000, 0, 0}));
        TapAway();
    }
}

}  // namespace

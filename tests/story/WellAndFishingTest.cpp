// The well of map 0 (event 5) and the fishing spot of map 19 (event 6).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeldGoods.h"
#include "MapEventKit.h"
#include "ScriptedDice.h"
#include "data/VPlayer.h"

namespace {

constexpr int kWell = 5, kFishing = 6;
constexpr int kRod = 73, kCarp = 74, kBasket = 76, kBun = 2;

class Well : public MapEventTest {
  protected:
    void SetUp() override {
        MapEventTest::SetUp();
        OpenMap(0);
        // Strength 20 at fourteen: 15 x 20 + 60 + 0 = 360.
        VPlayer::pBILI = 20;
        // Fourteen stands above the low eight bits of the time, which stay 0.
        VPlayer::Time = 14 * 256;
    }
};

TEST_F(Well, DrinksUpToTheMostHeCanHold) {
    // A drink adds 20 and stops at 360: 335 becomes 355, but 355 becomes 360, not 375. Water
    // already above the limit, as 400 is, stays as it was and is not cut down.
    const struct {
        int water, after;
        const char* says;
    } cases[] = {
        {360, 360, "你已经再也喝不下一滴水了"},
        {355, 360, "你在井边用杯子舀起井水喝"},
        {335, 355, "你在井边用杯子舀起井水喝"},
        {400, 400, "你已经再也喝不下一滴水了"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.water);
        VPlayer::Water = c.water;
        VEnter::DealEnterEvent(kWell);
        EXPECT_EQ(VPlayer::Water, c.after);
        EXPECT_EQ(Strip(), c.says);
        // Taken off so that the next round's text cannot be confused with this one.
        Host()->removeChildByName("layer_bottomdialog");
    }
}

// The well stands in column 5 of map 0, the fishing spot over columns 4 to 7
// of map 19.
TEST_F(Well, ATapOnTheWellHeStandsUnderDrinks) {
    StandUnder(0, 5);
    VPlayer::Water = 100;
    TapColumn(5);
    EXPECT_EQ(VPlayer::Water, 120);
    EXPECT_EQ(Strip(), "你在井边用杯子舀起井水喝");
}

class Fishing : public MapEventTest {
  protected:
    void SetUp() override {
        MapEventTest::SetUp();
        OpenMap(19);
        VPlayer::pMINJIE = 20;
        VPlayer::Goods[0] = {kRod, 1, 1};
        VPlayer::UsedGoods[9] = kRod;
        VPlayer::NowHP = 100;
    }
    static int Carps() { return HeldCount(kCarp); }
};

// A bite is a draw below 10 x (2 x agility) of 1000: 400 at agility 20.
TEST_F(Fishing, EachWayAFishingTripEnds) {
    // A draw of -1 marks a trip that ends before the dice are asked. Life 40 is just enough and is
    // all spent, 39 is turned away; 399 is the highest draw that bites, 400 the lowest that does
    // not.
    const struct {
        const char* what;
        bool rod, basket;
        int life, draw;
        std::vector<std::string> shown;
        int lifeAfter, carps;
    } cases[] = {
        {"no rod worn", false, true, 100, -1, Texts({137}), 100, 0},
        {"too tired", true, true, 39, -1, Texts({138}), 39, 0},
        {"a bite into the basket", true, true, 40, 399, Texts({139, 140, 142, 144}), 0, 1},
        {"a bite and no basket", true, false, 100, 0, Texts({139, 140, 142, 143}), 60, 0},
        {"no bite", true, true, 100, 400, Texts({139, 140, 141}), 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rod stays in slot 0 throughout, so the first case shows that carrying it is not
        // enough: it must be worn.
        VPlayer::UsedGoods[9] = c.rod ? kRod : 0;
        VPlayer::Goods[1] = c.basket ? GoodsSlot{kBasket, 0, 1} : GoodsSlot::Empty();
        // Clears a carp caught in an earlier round, so that the count below is this round's alone.
        VPlayer::Goods[2] = GoodsSlot::Empty();
        VPlayer::NowHP = c.life;
        ScriptedDice dice;
        if (c.draw >= 0) dice.Push({c.draw});
        // The count runs on over the rounds, so only the difference tells that each text shown
        // played one sound.
        const int sounds = Played("audio/popup.mp3");
        VEnter::DealEnterEvent(kFishing);
        EXPECT_EQ(TapThrough(), c.shown);
        EXPECT_EQ(Played("audio/popup.mp3") - sounds, static_cast<int>(c.shown.size()));
        EXPECT_EQ(dice.Draws(), c.draw >= 0 ? std::vector<int>{1000} : std::vector<int>{});
        EXPECT_EQ(VPlayer::NowHP, c.lifeAfter);
        EXPECT_EQ(Carps(), c.carps);
    }
}

TEST_F(Fishing, ATapOnTheWaterHeStandsByCasts) {
    // The two end columns of the fishing spot.
    for (int column : {4, 7}) {
        SCOPED_TRACE(column);
        StandUnder(19, column);
        // With no rod worn the trip ends at its first text, which is enough to show that the tap
        // started it.
        VPlayer::UsedGoods[9] = 0;
        TapColumn(column);
        EXPECT_EQ(Dialog(), Text(137));
        TapAway();
    }
}

// With every slot taken the carp cannot be kept: it jumps back.
TEST_F(Fishing, AFullBasketLetsTheCarpGo) {
    VPlayer::Goods[1] = {kBasket, 0, 1};
    // Slot 0 still holds the rod from SetUp, so buns from slot 2 on leave no slot free.
    for (int slot = 2; slot < VPlayer::GoodsSlots; ++slot) VPlayer::Goods[slot] = {kBun, 0, 1};
    ScriptedDice dice({0});
    VEnter::DealEnterEvent(kFishing);
    EXPECT_EQ(TapThrough(), Texts({139, 140, 142, 143}));
    EXPECT_EQ(Carps(), 0);
    EXPECT_EQ(VPlayer::NowHP, 60);
}

// Life is tested before the cast and paid after two texts.
TEST_F(Fishing, LifeLostBeforeTheCastStopsAtZero) {
    VPlayer::NowHP = 40;
    // 999 is no bite, so the trip ends at text 141.
    ScriptedDice dice({999});
    VEnter::DealEnterEvent(kFishing);
    // The test for 40 has already passed; paying 40 out of 25 must give 0, not -15.
    VPlayer::NowHP = 25;
    EXPECT_EQ(TapThrough(), Texts({139, 140, 141}));
    EXPECT_EQ(VPlayer::NowHP, 0);
}

}  // namespace

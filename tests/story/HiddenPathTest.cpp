// The hidden path of maps 39 and 64 (event 9): the agility test at its
// entrance, the crossroads, the guardian's fight and map 89.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapEventKit.h"
#include "ScriptedDice.h"
#include "battle/BUI.h"
#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

namespace {

constexpr int kEntrance = 9;
constexpr int kGuardian = 147;

class HiddenPath : public MapEventTest {
  protected:
    void SetUp() override {
        MapEventTest::SetUp();
        OpenMap(39);
        // The way in is found with a draw below 10 x (2 x 20) of 1000.
        VPlayer::pMINJIE = 20;
        VPlayer::NowHP = VPlayer::ValueHP = VPlayer::MaxHP = 500;
    }
    static int& Known() { return VCore::SaveStory[SaveWord::MazePathFound]; }
    // The entrance asked and confirmed.
    static void Enter() {
        VEnter::DealEnterEvent(kEntrance);
        ASSERT_EQ(Box(), Text(87) + VTalk::confirm);
        Confirm();
    }
    // At the crossroads of page 197, reached from page 80.
    static void ToCrossroads() {
        ASSERT_EQ(Page(), Text(80));
        TapAway();
        ASSERT_EQ(Page(), Text(197));
    }
    // Through pages 84 and 85 into the guardian's fight.
    void MeetGuardian(ScriptedDice& dice) {
        dice.Push({0});
        Enter();
        TapAway();
        ToCrossroads();
        dice.Push({499, 299});
        PageButton("left");
        ASSERT_EQ(Page(), Text(84));
        TapAway();
        ASSERT_EQ(Page(), Text(85));
        TapAway();
        ASSERT_NE(BUI::BattleLayer(), nullptr);
    }
    // The battle screen's end with these lives left.
    static void EndFight(int playerLife, int guardianLife) {
        VBattle::Players[0][BattlePlayer::Life] = playerLife;
        VBattle::Players[1][BattlePlayer::Life] = guardianLife;
        BUI::EndBattle();
        tk::runFrame();
    }
    static void CloseVictoryPanel() {
        tk::advance(0.5);
        tk::tapAt({640, 60});
        tk::advance(0.5);
    }
    static int MapOnScreen() {
        tk::advance(1.5);
        return MapScene::CurrentMapID;
    }
};

TEST_F(HiddenPath, TheWayKnownLeadsStraightToMap89) {
    Known() = 1;
    ScriptedDice dice;
    Enter();
    EXPECT_EQ(Page(), Text(82));
    TapAway();
    EXPECT_EQ(Page(), Text(83));
    PageButton("down");
    EXPECT_EQ(MapOnScreen(), 89);
    EXPECT_TRUE(dice.Draws().empty());
}

TEST_F(HiddenPath, TheEntranceMayBeLeftUntried) {
    VEnter::DealEnterEvent(kEntrance);
    Cancel();
    EXPECT_TRUE(Quiet());
}

TEST_F(HiddenPath, ClumsyFeetTurnBackAtTheEntrance) {
    ScriptedDice dice({400});
    Enter();
    EXPECT_EQ(Page(), Text(78));
    PageButton("up");
    EXPECT_EQ(Page(), Text(79));
    EXPECT_EQ(dice.Draws(), std::vector<int>{1000});
    TapAway();
    EXPECT_TRUE(Quiet());
    EXPECT_EQ(MapScene::CurrentMapID, 39);
}

// At each crossroads: a draw of 500 or more is a dead end; below it a draw
// below 300 meets the guardian, any other goes straight on.
TEST_F(HiddenPath, EachCrossroadsEndsBlindGoesOnOrMeetsTheGuardian) {
    ScriptedDice dice({399});
    Enter();
    TapAway();
    const struct {
        const char* what;
        const char* button;  // nullptr: a tap beside the buttons
        std::vector<int> draws;
        int next;
    } steps[] = {
        {"a tap goes round again", nullptr, {}, 80}, {"a dead end", "up", {500}, 81},
        {"straight on", "down", {0, 300}, 80},       {"straight on from 499", "right", {499, 999}, 80},
        {"the guardian", "left", {499, 299}, 84},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        ToCrossroads();
        const size_t before = dice.Draws().size();
        dice.Push(step.draws);
        if (step.button)
            PageButton(step.button);
        else
            TapAway();
        EXPECT_EQ(Page(), Text(step.next));
        EXPECT_EQ(dice.Draws().size() - before, step.draws.size());
        if (step.next == 81) TapAway();
    }
}

TEST_F(HiddenPath, TheGuardianBeatenShowsTheWayForGood) {
    ScriptedDice dice;
    MeetGuardian(dice);
    EXPECT_EQ(VBattle::RivalNPC, kGuardian);
    EXPECT_EQ(VBattle::RivalPic, 190);
    EXPECT_EQ(VBattle::IsChal, 0);
    EXPECT_EQ(VBattle::BattleNet, 0);
    EXPECT_EQ(VUI::NPCTileIndex, -1);
    EndFight(100, 0);
    EXPECT_EQ(Known(), 0) << "not before the victory panel is closed";
    CloseVictoryPanel();
    EXPECT_EQ(VNPCData::NPCMapProperty[kGuardian][NPCPropertyRow::Life], 0);
    EXPECT_EQ(Page(), Text(86));
    TapAway();
    EXPECT_EQ(Known(), 1);
    EXPECT_EQ(MapOnScreen(), 89);
}

TEST_F(HiddenPath, LosingToTheGuardianFindsNothing) {
    ScriptedDice dice;
    MeetGuardian(dice);
    EndFight(0, 100);
    tk::advance(3);
    EXPECT_EQ(Layers("layer_inversedialog"), 0);
    EXPECT_EQ(Known(), 0);
    EXPECT_EQ(MapScene::CurrentMapID, 39);
}

// The player moves first and gets away at once.
TEST_F(HiddenPath, FleeingFromTheGuardianFindsNothing) {
    ScriptedDice dice;
    MeetGuardian(dice);
    tk::advance(0.3);
    ASSERT_TRUE(tk::tap(tk::find(Host(), "layer_battle/Panel_container/Button_6")));
    EXPECT_EQ(BUI::BattleLayer(), nullptr);
    EXPECT_EQ(VBattle::BreakReason, -1);
    tk::advance(3);
    EXPECT_TRUE(Quiet());
    EXPECT_EQ(Known(), 0);
    EXPECT_EQ(MapScene::CurrentMapID, 39);
}

}  // namespace

// Delayed life and inner-force changes at their text time, and the result
// check that follows them.

#include "BattleTest.h"

namespace {

using W = BattlePlayer;

class PlaybackTimers : public BattleHostTest {};

TEST_F(PlaybackTimers, ADelayedLifeOfZeroEndsTheFight0_7sLater) {
    openBattle();
    ASSERT_NE(BUI::BattleLayer(), nullptr);
    BUI::scriptSequeceTime = 1.0f;
    VBattle::SetValue(1, W::Life, 0);
    VBattle::Flush();
    EXPECT_EQ(side(1)[W::Life], 100);

    tk::advance(0.98);
    EXPECT_EQ(side(1)[W::Life], 100);
    tk::advance(0.04);
    EXPECT_EQ(side(1)[W::Life], 0);
    tk::advance(0.66);  // 1.68 s
    EXPECT_NE(BUI::BattleLayer(), nullptr);
    EXPECT_EQ(VBattle::IsBattleNow, 1);
    tk::advance(0.04);  // past 1.7 s
    EXPECT_EQ(BUI::BattleLayer(), nullptr);
    EXPECT_EQ(VBattle::IsBattleNow, 0);
}

TEST_F(PlaybackTimers, DelayedValuesLandAtTheirOwnTextTimes) {
    openBattle();
    BUI::scriptSequeceTime = 0.5f;
    VBattle::SetValue(0, W::Force, -40);
    VBattle::SetAttackScript(0, 12, 1);  // 0.8 s of text
    VBattle::SetValue(1, W::Life, -70);
    VBattle::Flush();

    tk::advance(0.52);
    EXPECT_EQ(side(0)[W::Force], 40);
    EXPECT_EQ(side(1)[W::Life], 100);
    tk::advance(0.8);  // past 1.3 s
    EXPECT_EQ(side(1)[W::Life], 70);
    tk::advance(2.0);
    EXPECT_NE(BUI::BattleLayer(), nullptr);  // both still standing
}

TEST_F(PlaybackTimers, AResultCheckAfterTheBattleClosedDoesNothing) {
    openBattle();
    VBattle::SetValue(1, W::Life, 0);
    VBattle::Flush();
    BUI::EndBattle();
    EXPECT_EQ(VBattle::IsBattleNow, 0);
    VBattle::IsBattleNow = 1;  // a later battle's flag is left alone
    tk::advance(2.0);
    EXPECT_EQ(side(1)[W::Life], 100);  // the layer's timers went with it
    side(1)[W::Life] = 0;
    VBattle::onCheckRound();
    EXPECT_EQ(VBattle::IsBattleNow, 1);
}

}  // namespace

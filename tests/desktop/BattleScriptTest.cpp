#include <gtest/gtest.h>

#include "MapScriptKit.h"
#include "battle/VBattle.h"
#include "data/VPlayer.h"

namespace {

// A fight on map 0 as a player starts it from the person menu. The host only
// fixes the battle clock, so the dice fall the same in every run, and plays
// the script named in VORNA_BATTLE_SCRIPT.
class BattleScript : public MapScriptTest {};

TEST_F(BattleScript, AFightWithTheGuardOnMapZero) {
    const bool played = PlayOnMapZero("VORNA_BATTLE_SCRIPT", [] {
        VBattle::Clock = [] { return VBattle::WallTime{1767225600, 250000}; };
    });
    if (!played) GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(VBattle::IsBattleNow, 0) << "the fight was fought to its end";
}

// The same fight with a player who knows 冰心决 well enough to use it.
TEST_F(BattleScript, AnIceHeartAgainstTheGuardOnMapZero) {
    const bool played = PlayOnMapZero("VORNA_TRICK_SCRIPT", [] {
        VBattle::Clock = [] { return VBattle::WallTime{1767225600, 250000}; };
        VPlayer::Skills[1] = {36, 120, 0, 0, 0};
        VPlayer::UsedSkills[3] = 36;
        VPlayer::NowFP = VPlayer::MaxFP = 300;
    });
    if (!played) GTEST_SKIP() << "only as the scripted run";
}

}  // namespace

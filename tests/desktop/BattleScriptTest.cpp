#include <gtest/gtest.h>

#include "MapScriptKit.h"
#include "battle/VBattle.h"

namespace {

// The person menu does not start fights yet, so this host starts one on
// map 0 against the town guard, as the menu's fight button will, with the
// battle clock fixed so the dice fall the same in every run, and plays the
// script named in VORNA_BATTLE_SCRIPT against it.
class BattleScript : public MapScriptTest {};

constexpr int kGuard = 32;
constexpr int kGuardPicture = 101;

TEST_F(BattleScript, AFightWithTheGuardOnMapZero) {
    std::vector<int> reports;
    const bool played = PlayOnMapZero("VORNA_BATTLE_SCRIPT", [&reports] {
        VBattle::Clock = [] { return VBattle::WallTime{1767225600, 250000}; };
        VBattle::Direction = 0;
        VBattle::BattleNet = 0;
        VBattle::RivalNPC = kGuard;
        VBattle::RivalPic = kGuardPicture;
        VBattle::IsChal = 0;
        VBattle::BeginBattle([&reports](int code) { reports.push_back(code); });
    });
    if (!played) GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(VBattle::IsBattleNow, 0) << "the fight was fought to its end";
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>

#include "MapScriptKit.h"
#include "battle/VBattle.h"
#include "data/VPlayer.h"
#include "eng/net/Http.h"
#include "eng/net/ScriptedHttpTransport.h"

namespace {

using eng::net::ScriptedReply;

// A fight on map 0 as a player starts it from the person menu. The host
// fixes the battle clock, so the dice fall the same in every run, answers
// the death's save as the server would, and plays the script named in the
// environment variable.
class BattleScript : public MapScriptTest {
  protected:
    void SetUp() override {
        MapScriptTest::SetUp();
        eng::net::Http::setTransport(server);
        server->queueReply(ScriptedReply::ok(R"({"state":0,"message":"ok"})"));
    }
    void TearDown() override {
        eng::net::Http::setTransport(nullptr);
        MapScriptTest::TearDown();
    }
    static void FixTheClock() {
        VBattle::Clock = [] { return VBattle::WallTime{1767225600, 250000}; };
    }
    std::shared_ptr<eng::net::ScriptedHttpTransport> server =
        std::make_shared<eng::net::ScriptedHttpTransport>();
};

TEST_F(BattleScript, AFightWithTheGuardLostToDeath) {
    if (!PlayOnMapZero("VORNA_BATTLE_SCRIPT", FixTheClock)) GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(VBattle::IsBattleNow, 0) << "the fight was fought to its end";
    EXPECT_EQ(server->requests().size(), 1u) << "the death was saved";
}

TEST_F(BattleScript, AFightWithTheGuardWon) {
    const bool played = PlayOnMapZero("VORNA_BATTLE_WON_SCRIPT", [] {
        FixTheClock();
        // A trained player: strong, sure-handed and hardy, with fist skill.
        VPlayer::pBILI = VPlayer::pMINGZHONG = VPlayer::pGENGU = 120;
        VPlayer::NowHP = VPlayer::ValueHP = VPlayer::MaxHP = 600;
        VPlayer::Skills[1] = {1, 100, 0, 0, 0};
    });
    if (!played) GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(VBattle::IsBattleNow, 0);
    EXPECT_EQ(MapScene::NpcDeadFlag[32], 1) << "the guard is gone from the map";
    EXPECT_TRUE(server->requests().empty());
}

// The same fight with a player who knows 冰心决 well enough to use it.
TEST_F(BattleScript, AnIceHeartAgainstTheGuardOnMapZero) {
    const bool played = PlayOnMapZero("VORNA_TRICK_SCRIPT", [] {
        FixTheClock();
        VPlayer::Skills[1] = {36, 120, 0, 0, 0};
        VPlayer::UsedSkills[3] = 36;
        VPlayer::NowFP = VPlayer::MaxFP = 300;
    });
    if (!played) GTEST_SKIP() << "only as the scripted run";
}

// The same fight with a player who knows a special fist and carries a
// broadsword: the script named in VORNA_BATTLE_SCREENS_SCRIPT puts the fist
// into use and wields the sword from the battle's own buttons, then
// attacks.
TEST_F(BattleScript, TheSkillsAndGoodsScreensInAFightWithTheGuard) {
    const bool played = PlayOnMapZero("VORNA_BATTLE_SCREENS_SCRIPT", [] {
        FixTheClock();
        VPlayer::Goods[1] = {11, 0, 1};
        VPlayer::Skills[0] = {1, 20, 0, 0, 0};
        VPlayer::Skills[1] = {12, 42, 12, 0, 0};
    });
    if (!played) GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(VBattle::IsBattleNow, 1) << "the fight goes on";
    EXPECT_EQ(VBattle::Players[0][30], 12) << "the fist in use in the record";
    EXPECT_EQ(VBattle::Players[0][31], 42);
    EXPECT_EQ(VBattle::Players[0][29], 11) << "the broadsword in the weapon word";
}

}  // namespace

#include <gtest/gtest.h>

#include "MapScriptKit.h"
#include "ScriptedDice.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VPlayer.h"

namespace {

// The map events a player meets first, each played by the script named in
// VORNA_EVENT_SCRIPT on the map it stands on.
class MapEventScript : public MapScriptTest {
  protected:
    bool PlayOnMap(int map, const std::function<void()>& open) {
        return PlayOn(
            "VORNA_EVENT_SCRIPT",
            [map] { return MapScene::createScene(map, 100, MapScene::kFacingRight, 0); }, "map", open);
    }
};

// Carrying water for the old woman: the job was given, the work place of
// map 7 pays for it.
TEST_F(MapEventScript, CarryingWaterAtTheWorkPlace) {
    const bool played = PlayOnMap(7, [] {
        VCore::RamStory[RamWord::OddJobs] = 1;
        VCore::RamStory[RamWord::OddJobPending] = 1;
        VPlayer::NowHP = 100;
        VPlayer::Money = 0;
    });
    if (!played) GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(VPlayer::Money, 50);
    EXPECT_EQ(VPlayer::NowHP, 60);
    EXPECT_EQ(VCore::RamStory[RamWord::OddJobPending], 0);
}

// A thirsty player at the well of map 0, twice: the second cup is one too
// many.
TEST_F(MapEventScript, DrinkingAtTheWell) {
    const bool played = PlayOnMap(0, [] { VPlayer::Water = VPlayer::GetMaxWater() - 20; });
    if (!played) GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(VPlayer::Water, VPlayer::GetMaxWater());
}

// Fishing on map 19 with the rod in hand and the basket along; the dice
// let a carp bite.
TEST_F(MapEventScript, FishingWithRodAndBasket) {
    ScriptedDice dice({0});
    const bool played = PlayOnMap(19, [] {
        VPlayer::Goods[0] = {73, 1, 1};
        VPlayer::UsedGoods[9] = 73;
        VPlayer::Goods[1] = {76, 0, 1};
        VPlayer::NowHP = 100;
    });
    if (!played) GTEST_SKIP() << "only as the scripted run";
    EXPECT_GE(VPlayer::HavaGoods(74, 1), 0);
    EXPECT_EQ(VPlayer::NowHP, 60);
}

}  // namespace

#include <gtest/gtest.h>

#include "MapScriptKit.h"
#include "data/VCore.h"
#include "data/VPlayer.h"

namespace {

// Stories as a player meets them in 平安镇, each played by the script named
// in its variable. The host opens the map where the story begins and gives
// the new player what the story asks of him.
class StoryScript : public MapScriptTest {};

constexpr int kStones = 87, kPork = 5, kCleaver = 12;

// The back street (map 9) with the player under the stone foreman, who
// trusts only players of some experience.
TEST_F(StoryScript, ADeliveryFromTheBackStreetToTheBuildingSite) {
    const bool played = PlayOn(
        "VORNA_DELIVERY_SCRIPT",
        [] { return MapScene::createScene(9, 640, MapScene::kFacingRight, 4360 - 640); }, "map",
        [] { VPlayer::Exp = 5000; });
    if (!played) GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(VPlayer::HavaGoods(kStones, 1), -1) << "the stones were handed over";
    EXPECT_EQ(VPlayer::Exp, 5040);
    EXPECT_EQ(VPlayer::SkillPoint, 20);
    EXPECT_EQ(VCore::RamStory[25], 0);
}

// The kitchen (map 11) with a piece of pork in the player's bag.
TEST_F(StoryScript, PorkForTheCooksCleaver) {
    const bool played = PlayOn(
        "VORNA_BARTER_SCRIPT", [] { return MapScene::createScene(11, 640, MapScene::kFacingLeft, 0); }, "map",
        [] {
            VPlayer::Goods[1] = {kPork, 0, 1};
        });
    if (!played) GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(VPlayer::HavaGoods(kPork, 1), -1);
    EXPECT_GE(VPlayer::HavaGoods(kCleaver, 1), 0);
}

}  // namespace

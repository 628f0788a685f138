#include <gtest/gtest.h>

#include <memory>

#include "MapScriptKit.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "eng/net/Http.h"
#include "eng/net/ScriptedHttpTransport.h"

namespace {

// Map 0 with a player ready to sit cross-legged (base inner force 20, skill
// 14 at 20 in use, constitution 300 for the fastest sitting) and five
// minutes unsaved; the script named in VORNA_MENU_SCRIPT opens the menus as
// a player does. Its save goes to a stand-in transport that gives no
// response, as an unreachable server would.
class MenuScript : public MapScriptTest {
  protected:
    void TearDown() override {
        eng::net::Http::setTransport(nullptr);
        MapScriptTest::TearDown();
    }
    std::shared_ptr<eng::net::ScriptedHttpTransport> server =
        std::make_shared<eng::net::ScriptedHttpTransport>();
};

TEST_F(MenuScript, MainMenuFunctionMenuSittingAndSavingOnMapZero) {
    eng::net::Http::setTransport(server);
    server->queueReply(eng::net::ScriptedReply::noResponse());
    if (!MapScriptTest::PlayOnMapZero("VORNA_MENU_SCRIPT", [] {
            VPlayer::Skills[0] = {0, 20, 0, 0, 0};
            VPlayer::Skills[1] = {14, 20, 0, 0, 0};
            VPlayer::UsedSkills[3] = 14;
            VPlayer::pGENGU = 300;
            VPlayer::NowFP = 0;
            VPlayer::MaxFP = 500;
            VCore::RamStory[RamWord::SaveCounter] = 300;
        }))
        GTEST_SKIP() << "only as the scripted run";
    EXPECT_GT(VPlayer::NowFP, 0) << "the player sat for a while";
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_NE(server->requests()[0].url.find("/user/save"), std::string::npos);
}

// Map 0 with a player who carries food, a broadsword and salves and knows
// a special fist and a blade skill beside their base skills; the script
// named in VORNA_SCREENS_SCRIPT goes through the status, inventory and
// skills screens from the main menu.
TEST_F(MenuScript, StatusInventoryAndSkillsScreensOnMapZero) {
    if (!MapScriptTest::PlayOnMapZero("VORNA_SCREENS_SCRIPT", [] {
            VPlayer::Goods[1] = {1, 0, 5};
            VPlayer::Goods[2] = {11, 0, 1};
            VPlayer::Goods[3] = {8, 0, 2};
            VPlayer::Skills[0] = {1, 20, 0, 0, 0};
            VPlayer::Skills[1] = {12, 42, 12, 0, 0};
            VPlayer::Skills[2] = {11, 25, 3, 0, 0};
            VPlayer::Skills[3] = {3, 40, 0, 0, 0};
            VPlayer::NowMP = 12;
            VPlayer::MaxMP = 30;
            VPlayer::Money = 1234;
        }))
        GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(VPlayer::UsedGoods[15], 11) << "the broadsword wielded";
    EXPECT_EQ(VPlayer::Goods[1].count, 5) << "the roast legs kept";
    EXPECT_EQ(VPlayer::UsedSkills[0], 12) << "the special fist in use";
}

}  // namespace

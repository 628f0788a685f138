// The training games' offer on map 18 (event 8) and the practice points a
// game's score is worth.
#include <gtest/gtest.h>

#include <string>

#include "MapEventKit.h"
#include "ScriptedDice.h"
#include "data/VPlayer.h"
#include "story/Dancing.h"
#include "story/Shot.h"
#include "story/VTalk.h"

namespace {

constexpr int kOffer = 8;
// Ids of the two skills that open the games: lightness leads to the dancing layer, parry to the
// shot layer.
constexpr int kLightness = 7, kParry = 8;
const char* const kBox = "layer_infobox";
const char* const kButtons = "Panel_container/Panel_infobox/";

class TrainingOffer : public MapEventTest {
  protected:
    void SetUp() override {
        MapEventTest::SetUp();
        OpenMap(18);
        // The needs worked out in the tests below hold only at this value.
        VPlayer::pWUXING = 20;
    }
    // The offer asked and confirmed: the choice of games is open.
    void OpenChoice() {
        // A failed ASSERT here leaves only this helper; the test that called it runs on.
        VEnter::DealEnterEvent(kOffer);
        ASSERT_EQ(Box(), Text(110) + VTalk::confirm);
        Confirm();
        ASSERT_EQ(Box(), Text(111) + "\n");
    }
    // The box after a payout: levels gained, then the level reached and the points left towards
    // the next one.
    static std::string Report(const char* skill, int levels, int level, int points) {
        return std::string("你的") + skill + "\n进步了:" + std::to_string(levels) + "级！\n" + skill +
               ",等级:" + std::to_string(level) + ",点数:" + std::to_string(points);
    }
};

TEST_F(TrainingOffer, EachGameOpensByItsButtonOnceItsSkillIsLearned) {
    // A null game means the press opens neither layer, though the box still closes. Level 0 counts
    // as not learned, and the other skill does not stand in for it.
    const struct {
        const char* button;
        int lightness, parry;
        const char* game;
    } cases[] = {
        {"Button_left", 1, 0, "layer_dancing"}, {"Button_left", 0, 1, nullptr},
        {"Button_right", 0, 1, "layer_shot"},   {"Button_right", 1, 0, nullptr},
        {"Button_up", 1, 1, nullptr},           {"Button_down", 1, 1, nullptr},
        {"Button_confirm", 1, 1, nullptr},      {"Button_cancel", 1, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.lightness) + std::to_string(c.parry));
        VPlayer::Skills[0] = {kLightness, c.lightness, 0, 0, 100};
        VPlayer::Skills[1] = {kParry, c.parry, 0, 0, 100};
        OpenChoice();
        Press(kBox, std::string(kButtons) + c.button);
        // The null test comes first because a std::string must not be built from a null pointer.
        EXPECT_EQ(Layers("layer_dancing"), c.game && std::string(c.game) == "layer_dancing" ? 1 : 0);
        EXPECT_EQ(Layers("layer_shot"), c.game && std::string(c.game) == "layer_shot" ? 1 : 0);
        EXPECT_EQ(Layers(kBox), 0);
        for (const char* game : {"layer_dancing", "layer_shot"}) Host()->removeChildByName(game);
    }
    // The offer itself may be turned down.
    VEnter::DealEnterEvent(kOffer);
    Cancel();
    EXPECT_TRUE(Quiet());
}

// The need of level l at comprehension 20 is 20 x ((l + 2)^2 / 20): 3840 at
// level 60, 140 at 10, 160 at 11; the dice add 0.
TEST_F(TrainingOffer, LeavingAGamePaysItsScoreUpToLevel60) {
    // At level 60 the score is added, 100 + 30 = 130; at 61 it is dropped and 100 stays. A score
    // of 0 leaves 135, short of the 140 needed, and the report still opens.
    const struct {
        const char* button;
        int skill, level, gathered, need, score;
        std::string report;
    } cases[] = {
        {"Button_left", kLightness, 60, 100, 3840, 30, Report("基本轻功", 0, 60, 130)},
        {"Button_left", kLightness, 61, 100, 3960, 30, Report("基本轻功", 0, 61, 100)},
        {"Button_right", kParry, 60, 100, 3840, 45, Report("基本招架", 0, 60, 145)},
        {"Button_right", kParry, 61, 0, 3960, 45, Report("基本招架", 0, 61, 0)},
        {"Button_left", kLightness, 10, 135, 140, 0, Report("基本轻功", 0, 10, 135)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        // Without a script each draw gives 0. It lives for one round, so the dice source is
        // cleared before the next.
        ScriptedDice dice;
        VPlayer::Skills[0] = {c.skill, c.level, c.gathered, 0, c.need};
        OpenChoice();
        Press(kBox, std::string(kButtons) + c.button);
        const std::string layer = c.skill == kLightness ? "layer_dancing" : "layer_shot";
        ASSERT_EQ(Layers(layer), 1);
        (c.skill == kLightness ? Dancing::score : Shot::score) = c.score;
        // The score was written straight into the game, so nothing has to be played; leaving by
        // the exit pays it out.
        Press(layer, "Panel_container/Button_exit");
        EXPECT_EQ(Box(), c.report);
        Cancel();
        EXPECT_TRUE(Quiet());
    }
}

TEST_F(TrainingOffer, PointsForTwoLevelsRaiseTwoAndKeepTheRest) {
    // No need yet: level 10's is computed first, 140; then 160 for level 11.
    ScriptedDice dice;
    // Slot 3 rather than 0 shows that the skill is found by its id.
    VPlayer::Skills[3] = {kLightness, 10, 0, 0, 0};
    // 305 points: 140 takes level 10 to 11, 160 takes 11 to 12, and 5 remain.
    VEnter::PrizePoint(kLightness, 140 + 160 + 5);
    EXPECT_EQ(Box(), Report("基本轻功", 2, 12, 5));
    EXPECT_EQ(VPlayer::Skills[3].level, 12);
    EXPECT_EQ(VPlayer::Skills[3].points, 5);
    // Level 12's need: 20 x (196 / 20) = 180.
    EXPECT_EQ(VPlayer::Skills[3].need, 180);
    // One draw for each need computed: those of levels 10, 11 and 12.
    EXPECT_EQ(dice.Draws(), (std::vector<int>{16, 16, 16}));
    Cancel();

    // Reaching the need exactly is a level with nothing left over.
    VEnter::PrizePoint(kLightness, 175);
    // The 5 points kept from the first prize and these 175 make level 12's 180.
    EXPECT_EQ(Box(), Report("基本轻功", 1, 13, 0));
}

TEST_F(TrainingOffer, NoSlotForTheSkillPaysNothing) {
    // Ids run from 20 up, so no slot holds lightness, and with each slot filled none is left to
    // take it.
    for (int slot = 0; slot < VPlayer::SkillSlots; ++slot) VPlayer::Skills[slot] = {20 + slot, 1, 0, 0, 100};
    VEnter::PrizePoint(kLightness, 500);
    EXPECT_TRUE(Quiet());
    EXPECT_EQ(VPlayer::GetSkillLevel(kLightness), 0);
}

}  // namespace

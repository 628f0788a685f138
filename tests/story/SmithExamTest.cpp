#include <gtest/gtest.h>

#include "StoryKit.h"
#include "battle/BUI.h"
#include "battle/BattlePlayer.h"
#include "battle/VBattle.h"
#include "data/VCore.h"
#include "eng/Director.h"
#include "world/MapScene.h"

namespace {

constexpr int kSmith = 145, kExaminer = 146, kSmithy = 87;
constexpr int kBlade = 11, kSword = 17, kStaff = 21, kWhip = 22;
constexpr double kFade = 0.6 + 1.0 / 60;

// The exam on a real map scene, whose map changes at the end.
class SmithExam : public StoryTest {
  protected:
    void SetUp() override {
        StoryTest::SetUp();
        eng::Director::get().runWithScene(MapScene::createScene(0, 640, 1, 2));
        tk::runFrame();
        host = eng::Ptr<eng::Layer>(MapScene::Current());
        VPlayer::Exp = 100000;
    }
    // Wields the borrowed weapon, as a player would before the bout.
    static void Wield(int goods) {
        const int slot = VPlayer::HavaGoods(goods, 1);
        ASSERT_GE(slot, 0);
        VPlayer::Goods[slot].worn = 1;
        VPlayer::UsedGoods[VPlayer::WeaponSlot] = goods;
    }
    // Talks to the smith and closes the texts up to the first bout's.
    void BeginExam() {
        TalkTo(kSmith);
        EXPECT_EQ(Said(), Text(196));
        CloseDialog();
        EXPECT_EQ(Said(), Text(88));
        CloseDialog();
        EXPECT_EQ(Said(), Text(90));
    }
    // The lead text of a bout is closed and the spar starts.
    void StartBout(int weapon) {
        Wield(weapon);
        CloseDialog();
        // A player below half his life is out at the spar's start check.
        if (VPlayer::NowHP < VPlayer::MaxHP / 2) return;
        ASSERT_EQ(VBattle::IsBattleNow, 1);
        EXPECT_EQ(VBattle::RivalNPC, kExaminer);
        EXPECT_EQ(VBattle::RivalPic, 202);
        EXPECT_EQ(VBattle::IsChal, 1);
        EXPECT_EQ(VBattle::BattleNet, 0);
    }
    // The spar's check sees the two lives and, when one is below half,
    // reports; the battle then ends as after any check that stops it.
    static void Report(int examinerLife, int playerLife = 100) {
        VBattle::Players[1][BattlePlayer::Life] = examinerLife;
        VBattle::Players[0][BattlePlayer::Life] = playerLife;
        if (VBattle::CheckBattleResult() == 0) BUI::EndBattle();
    }
    static int ExaminerHalf() { return VBattle::Players[1][BattlePlayer::MaxLife] / 2; }
};

TEST_F(SmithExam, FourBoutsWithFourWeaponsLeadToTheSmithy) {
    BeginExam();
    const struct { int weapon, nextLead; } bouts[] = {{kBlade, 91}, {kSword, 92}, {kStaff, 93}, {kWhip, 0}};
    for (const auto& bout : bouts) {
        SCOPED_TRACE(bout.weapon);
        EXPECT_EQ(Count(bout.weapon), 1) << "lent for the bout";
        StartBout(bout.weapon);
        Report(0);
        EXPECT_EQ(Count(bout.weapon), 0) << "given back";
        EXPECT_EQ(VBattle::IsBattleNow, 0);
        if (bout.nextLead == 0) break;
        EXPECT_EQ(Said(), Text(96));
        CloseDialog();
        EXPECT_EQ(Said(), Text(bout.nextLead));
    }
    EXPECT_EQ(Said(), Text(94));
    EXPECT_EQ(VCore::SaveStory[2], 0);
    CloseDialog();
    EXPECT_EQ(VCore::SaveStory[2], 1);
    tk::advance(kFade);
    ASSERT_NE(MapScene::Current(), nullptr);
    EXPECT_EQ(MapScene::Current()->mapId(), kSmithy);
}

TEST_F(SmithExam, APassedExamOpensTheSmithyAndTooLittleExperienceNothing) {
    VPlayer::Exp = 99999;
    TalkTo(kSmith);
    EXPECT_EQ(Said(), Text(109));
    CloseDialog();
    EXPECT_EQ(Count(kBlade), 0);

    VCore::SaveStory[2] = 1;
    TalkTo(kSmith);
    EXPECT_EQ(Said(), Text(195));
    CloseDialog();
    tk::advance(kFade);
    EXPECT_EQ(MapScene::Current()->mapId(), kSmithy);
}

// Each bout wants its own weapon; the complaint ends the exam and the
// borrowed weapon stays with the player.
TEST_F(SmithExam, WinningWithAnotherWeaponEndsTheExam) {
    const char* const complaints[] = {
        "莫邪哼了一声：我们考的是刀，你这算什么", "莫邪哼了一声：我们考的是剑，你这算什么",
        "莫邪哼了一声：我们考的是杖，你这算什么", "莫邪哼了一声：我们考的是鞭，你这算什么"};
    const int weapons[] = {kBlade, kSword, kStaff, kWhip};
    for (int wrong = 0; wrong < 4; ++wrong) {
        SCOPED_TRACE(wrong);
        VPlayer::Reset();
        VPlayer::Exp = 100000;
        Hold(20, 14, 1);  // a weapon of the player's own
        BeginExam();
        for (int k = 0; k < wrong; ++k) {
            StartBout(weapons[k]);
            Report(0);
            CloseDialog();
        }
        Wield(weapons[wrong]);
        VPlayer::Goods[VPlayer::HavaGoods(weapons[wrong], 1)].worn = 0;
        StartBout(14);
        Report(0);
        EXPECT_EQ(Said(), complaints[wrong]);
        EXPECT_EQ(Count(weapons[wrong]), 1);
        CloseDialog();
        EXPECT_EQ(Said(), "");
        EXPECT_EQ(VBattle::IsBattleNow, 0);
    }
}

// Below half its life at the start, or an examiner left above half, fails.
TEST_F(SmithExam, HalfLifeDecidesTheBout) {
    const struct {
        const char* name;
        int playerLife, examinerAboveHalf;
        bool passes;
    } cases[] = {{"player at 49", 49, -1, false},
                 {"examiner one above half", 100, 1, false},
                 {"player at 50, examiner at half", 50, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VPlayer::Reset();
        VPlayer::Exp = 100000;
        BeginExam();
        VPlayer::NowHP = c.playerLife;
        StartBout(kBlade);
        if (VBattle::IsBattleNow == 1) Report(ExaminerHalf() + c.examinerAboveHalf, 0);
        EXPECT_EQ(Said(), c.passes ? Text(96) : Text(95));
        EXPECT_EQ(Count(kBlade), c.passes ? 0 : 1);
        CloseDialog();
        EXPECT_EQ(Said(), c.passes ? Text(91) : "");
    }
}

TEST_F(SmithExam, AnEscapeEndsTheChain) {
    BeginExam();
    StartBout(kBlade);
    VBattle::ForceEnd = 1;
    ASSERT_EQ(VBattle::CheckBattleResult(), 0);
    BUI::EndBattle();
    Frames(30);
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Count(kBlade), 1);
    EXPECT_EQ(VCore::SaveStory[2], 0);
}

TEST_F(SmithExam, NoRoomForTheBladeStopsBeforeTheFirstBout) {
    FillInventory();
    TalkTo(kSmith);
    CloseDialog();
    CloseDialog();
    EXPECT_EQ(Said(), Text(89));
    CloseDialog();
    EXPECT_EQ(VBattle::IsBattleNow, 0);
    EXPECT_EQ(Said(), "");
}

}  // namespace

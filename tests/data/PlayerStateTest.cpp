/*
 * Sets up VPlayer's static members, partly through the shared story words in VCore and the goods
 * table, and checks the values its getters derive from them. The getters take no player object, so
 * a test is a sequence of writes to global state followed by reads. Skills sit in a slot table,
 * UsedSkills names the skill in use for a kind, and UsedGoods holds what is worn. The expectations
 * rely on starting from a new game, and the last test checks that ResetGameState brings that state
 * back.
 */
#include <string>

#include "GameTest.h"
#include "data/ErrandRecord.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VGoodsData.h"
#include "data/VPlayer.h"

namespace {

// Starting point for the player tests. It adds no SetUp of its own, so a test sees the new game
// that GameTest leaves behind.
class PlayerState : public GameTest {
  protected:
    // Puts a skill into the first free slot at a level.
    static void learn(int skill, int level) {
        // Slots fill from the front, so the order of the learn calls fixes the slot numbers that
        // some getters take as their argument. 255 marks an empty slot.
        for (SkillSlot& slot : VPlayer::Skills) {
            if (slot.skill == 255) {
                slot = {skill, level, 0, 0, 0};
                return;
            }
        }
        // FAIL leaves only this helper; the calling test records the failure and runs on.
        FAIL() << "no free slot";
    }
    static void wield(int goods) { VPlayer::UsedGoods[VPlayer::WeaponSlot] = goods; }
};

TEST_F(PlayerState, NewGameDerivedValues) {
    // The age in years is Time / 256, and a new game starts at 3584 = 14 * 256.
    EXPECT_EQ(VPlayer::Time / 256, 14);
    EXPECT_EQ(VPlayer::GetMaxHP(), 100);
    EXPECT_EQ(VPlayer::GetMaxFood(), 375);
    EXPECT_EQ(VPlayer::GetMaxWater(), 360);
    EXPECT_EQ(VPlayer::GetLooks(), -1);
    EXPECT_EQ(VPlayer::GetGeneralComment(), 0);
    EXPECT_EQ(VPlayer::GetPerformance(), 1);
    EXPECT_EQ(VPlayer::GetLearnSpeed(), 10);
    EXPECT_EQ(VPlayer::GetSitSpeed(), 4);
    EXPECT_EQ(VPlayer::GetMingSiSpeed(), 4);
    // The argument is a slot number. Slot 0 is still empty here, and the speed does not fall below
    // 1.
    EXPECT_EQ(VPlayer::GetLianGongSpeed(0), 1);
    EXPECT_EQ(VPlayer::GetMaxPullPower(), 0);
    EXPECT_EQ(VPlayer::GetMaxPullMagic(), 0);
    EXPECT_EQ(VPlayer::GetQingGongLevel(), 0);
    EXPECT_EQ(VPlayer::GetAppearance(), 0);
    EXPECT_EQ(VPlayer::GetSkillNum(), 0);
    EXPECT_EQ(VPlayer::GetAvrSkillLevel(), 0);
    EXPECT_EQ(VPlayer::GetMaxSkillLevel(), 0);
    EXPECT_EQ(VPlayer::GetWeapon(), 0);
    EXPECT_EQ(VPlayer::GetGroup(), 0);
    EXPECT_EQ(VPlayer::GetMarryState(), "你还是光棍一条");
    EXPECT_EQ(VPlayer::Goods[0].goods, 42);
    EXPECT_EQ(VPlayer::Goods[0].count, 1);
}

// Both limits grow by 3 a year and then stop: food goes from 375 at 14 to 423 at 30, and at 31 it
// is held at 425 instead of reaching 426. Water stops at 410 in the same way.
TEST_F(PlayerState, FoodAndWaterBonusFollowsTheAge) {
    struct Case {
        int age, food, water;
    };
    const Case cases[] = {{13, 372, 357}, {14, 375, 360}, {20, 393, 378},
                          {30, 423, 408}, {31, 425, 410}, {60, 425, 410}};
    for (const Case& c : cases) {
        // This is the last moment of the year of age, so the low byte of Time must not change the
        // result.
        VPlayer::Time = c.age * 256 + 255;
        EXPECT_EQ(VPlayer::GetMaxFood(), c.food) << c.age;
        EXPECT_EQ(VPlayer::GetMaxWater(), c.water) << c.age;
    }
    VPlayer::Time = 20 * 256;
    // At 14 with no MaxFP the maximum is 100, so the other 220 comes from the six further years
    // and from MaxFP. The uneven 403 fits a quarter with its remainder dropped, 403 / 4 = 100.
    VPlayer::MaxFP = 403;
    EXPECT_EQ(VPlayer::GetMaxHP(), 100 + 100 + 120);
}

TEST_F(PlayerState, SkillLevelsAndSkillStatistics) {
    learn(31, 90);
    learn(1, 30);
    // A slot at level 0 still counts as a skill: the number is 3 and the average is (90 + 30 + 0)
    // / 3 = 40.
    learn(9, 0);
    EXPECT_EQ(VPlayer::GetSkillLevel(31), 90);
    EXPECT_EQ(VPlayer::GetSkillLevel(30), 0);
    // 255 is what empty slots hold, so a lookup of it must not pass for a learned skill.
    EXPECT_EQ(VPlayer::GetSkillLevel(255), 0);
    EXPECT_EQ(VPlayer::GetSkillLevel(-1), 0);
    EXPECT_EQ(VPlayer::GetSkillNum(), 3);
    EXPECT_EQ(VPlayer::GetAvrSkillLevel(), 40);
    EXPECT_EQ(VPlayer::GetMaxSkillLevel(), 90);
    // A number beyond the table (from a damaged record) never counts as learned.
    VPlayer::Skills[5] = {54, 77, 0, 0, 0};
    EXPECT_EQ(VPlayer::GetSkillLevel(54), 0);
}

// The results fit one step for every full 20 points of strength, weapon attack and PullPower
// together, with 5 as the top: 99 / 20 = 4 and 100 / 20 = 5.
TEST_F(PlayerState, PerformanceIsCappedAtTheHeaviestWord) {
    VPlayer::pBILI = 99;
    EXPECT_EQ(VPlayer::GetPerformance(), 4);
    VPlayer::pBILI = 100;
    EXPECT_EQ(VPlayer::GetPerformance(), 5);
    VPlayer::pBILI = 500;
    EXPECT_EQ(VPlayer::GetPerformance(), 5);
    VPlayer::pBILI = 20;
    wield(25);  // attack 70
    // 20 + 70 + 10 = 100 just reaches the top word; with PullPower 9 the sum is 99 and falls one
    // step short.
    VPlayer::PullPower = 10;
    EXPECT_EQ(VPlayer::GetPerformance(), 5);
    VPlayer::PullPower = 9;
    EXPECT_EQ(VPlayer::GetPerformance(), 4);
}

// One forging code with the bonus expected on each of the four attributes; at most one of them is
// not zero.
struct ForgeCase {
    int code;
    int bili, minjie, wuxing, gengu;  // bonus each attribute gets
};

TEST_F(PlayerState, ForgedBonusGoesToTheAttributeWhoseWindowHoldsTheCode) {
    // The windows are 256 codes wide, so code / 256 picks the attribute: 3 is MINJIE, 4 BILI, 5
    // GENGU and 6 WUXING. For example 1100 / 256 = 4 raises BILI. The cases sit on both edges of
    // each window, and codes below 768 or above 1791 give nothing.
    const ForgeCase cases[] = {
        {1100, 7, 0, 0, 0}, {1024, 7, 0, 0, 0}, {1279, 7, 0, 0, 0}, {768, 0, 7, 0, 0},  {1023, 0, 7, 0, 0},
        {1280, 0, 0, 0, 7}, {1535, 0, 0, 0, 7}, {1536, 0, 0, 7, 0}, {1791, 0, 0, 7, 0}, {1792, 0, 0, 0, 0},
        {767, 0, 0, 0, 0},  {300, 0, 0, 0, 0},  {600, 0, 0, 0, 0},  {30, 0, 0, 0, 0},   {-5, 0, 0, 0, 0},
    };
    // The size of the bonus is word 5 of the weapon's goods row; the code only chooses who gets
    // it.
    VGoodsData::GoodsProperty[77][5] = 7;
    VCore::SaveStory[SaveWord::ForgedExists] = 1;
    wield(77);
    for (const ForgeCase& c : cases) {
        VCore::SaveStory[SaveWord::ForgingCode] = c.code;
        EXPECT_EQ(VPlayer::GetBILI(), 20 + c.bili) << c.code;
        EXPECT_EQ(VPlayer::GetMINJIE(), 20 + c.minjie) << c.code;
        EXPECT_EQ(VPlayer::GetWUXING(), 20 + c.wuxing) << c.code;
        EXPECT_EQ(VPlayer::GetGENGU(), 20 + c.gengu) << c.code;
    }
}

// Three things must hold together: a code inside a window, the ForgedExists word, and goods 77 in
// the weapon slot. The test drops the second and then the third in turn.
TEST_F(PlayerState, ForgedBonusNeedsTheForgedWeaponInHand) {
    VGoodsData::GoodsProperty[77][5] = 7;
    VCore::SaveStory[SaveWord::ForgingCode] = 1100;
    wield(77);
    EXPECT_EQ(VPlayer::GetBILI(), 20);  // not forged yet
    VCore::SaveStory[SaveWord::ForgedExists] = 1;
    wield(17);
    EXPECT_EQ(VPlayer::GetBILI(), 20);
    wield(77);
    EXPECT_EQ(VPlayer::GetBILI(), 27);
}

// Skill 1 feeds BILI, 7 MINJIE, 9 WUXING and 0 GENGU. The tenth is rounded down, so 55 adds 5 and
// 39 adds 3 to the 20 of a new game.
TEST_F(PlayerState, AttributesAddATenthOfTheirBaseSkill) {
    learn(1, 55);
    learn(7, 39);
    learn(9, 100);
    learn(0, 10);
    EXPECT_EQ(VPlayer::GetBILI(), 25);
    EXPECT_EQ(VPlayer::GetMINJIE(), 23);
    EXPECT_EQ(VPlayer::GetWUXING(), 30);
    EXPECT_EQ(VPlayer::GetGENGU(), 21);
}

// A fighter whose skills count differently with and without a weapon.
class GeneralComment : public PlayerState {
  protected:
    void SetUp() override {
        // The base SetUp has to come first, because learn needs the empty slots of a new game.
        PlayerState::SetUp();
        learn(31, 90);  // unarmed
        learn(1, 60);
        learn(30, 90);  // sword
        learn(2, 60);
        learn(32, 60);  // inner force
        learn(0, 30);
        learn(33, 45);  // lightness
        learn(7, 30);
        learn(8, 30);
        // The index is the kind of use: 0 unarmed, 1 weapon, 2 lightness, 3 inner force, 4 parry.
        // The unarmed skill 31 is also the parry at first.
        VPlayer::UsedSkills[0] = 31;
        VPlayer::UsedSkills[1] = 30;
        VPlayer::UsedSkills[2] = 33;
        VPlayer::UsedSkills[3] = 32;
        VPlayer::UsedSkills[4] = 31;
    }
};

// The comment is the mean of four parts, and each part takes two thirds of the skill in use and
// one third of its base skill. Skill 31 at 90 gives 60 and base skill 1 at 60 gives 20.
TEST_F(GeneralComment, UnarmedCountsTheUnarmedSkillAndItsParry) {
    // 60 + 20 attack, 40 + 10 inner, 30 + 10 lightness, 60 + 10 parry.
    EXPECT_EQ(VPlayer::GetGeneralComment(), 240 / 4);
}

TEST_F(GeneralComment, MatchingWeaponCountsTheWeaponSkill) {
    wield(17);  // sword
    // 60 + 20 attack, 40 + 10, 30 + 10, unarmed parry does not count with a weapon: 10.
    EXPECT_EQ(VPlayer::GetGeneralComment(), 180 / 4);
    VPlayer::UsedSkills[4] = 30;  // a weapon skill parries with the weapon
    EXPECT_EQ(VPlayer::GetGeneralComment(), 240 / 4);
}

// Skill 30 is a sword skill, so with a blade in hand the attack part is 0. That leaves 50 inner
// force, 40 lightness and 10 from the base parry, and clearing the weapon skill changes nothing.
TEST_F(GeneralComment, OtherWeaponAddsNothingForTheAttack) {
    wield(11);  // blade
    EXPECT_EQ(VPlayer::GetGeneralComment(), 100 / 4);
    VPlayer::UsedSkills[1] = 255;
    EXPECT_EQ(VPlayer::GetGeneralComment(), 100 / 4);
}

TEST_F(GeneralComment, IsHeldAt255) {
    for (SkillSlot& slot : VPlayer::Skills) {
        // Only filled slots are raised. With every level at 1000 each part comes to about 1000,
        // far above the limit.
        if (slot.skill != 255) slot.level = 1000;
    }
    EXPECT_EQ(VPlayer::GetGeneralComment(), 255);
}

// Learning follows WUXING / 2, sitting GENGU / 5 and MingSi WUXING / 5. So 0 is lifted to 1, 400 /
// 5 = 80 is cut to 60, and 121 / 5 = 24 stays as it is.
TEST_F(PlayerState, SpeedsAreClampedToOneToSixty) {
    VPlayer::pWUXING = 0;
    VPlayer::pGENGU = 0;
    EXPECT_EQ(VPlayer::GetLearnSpeed(), 1);
    EXPECT_EQ(VPlayer::GetSitSpeed(), 1);
    EXPECT_EQ(VPlayer::GetMingSiSpeed(), 1);
    VPlayer::pWUXING = 121;
    VPlayer::pGENGU = 400;
    EXPECT_EQ(VPlayer::GetLearnSpeed(), 60);
    EXPECT_EQ(VPlayer::GetSitSpeed(), 60);
    EXPECT_EQ(VPlayer::GetMingSiSpeed(), 24);
    learn(0, 1000);
    learn(30, 1000);
    // Slot 1 holds skill 30. No inner force is in use, yet the base inner force at 1000 alone is
    // enough to reach the limit.
    EXPECT_EQ(VPlayer::GetLianGongSpeed(1), 60);
}

// The speed is a fifth of the inner force, which is the skill in use plus half of base skill 0,
// plus a fifth of the base skill belonging to the practised slot. Slot 2 holds the sword skill,
// giving 10 + 7 = 17.
TEST_F(PlayerState, PracticeSpeedUsesTheBaseSkillOfTheWeaponClass) {
    learn(32, 40);  // inner force in use
    learn(0, 20);
    learn(30, 50);  // sword skill, base skill 2
    learn(2, 35);
    learn(15, 10);  // lightness skill
    learn(7, 45);
    VPlayer::UsedSkills[3] = 32;
    EXPECT_EQ(VPlayer::GetLianGongSpeed(2), (40 + 10) / 5 + 35 / 5);
    EXPECT_EQ(VPlayer::GetLianGongSpeed(4), (40 + 10) / 5 + 0);  // lightness not in use: skill 1
    // Once skill 15 is the lightness in use, its base skill 7 counts, and the speed rises from 10
    // to 10 + 9 = 19.
    VPlayer::UsedSkills[2] = 15;
    EXPECT_EQ(VPlayer::GetLianGongSpeed(4), (40 + 10) / 5 + 45 / 5);
    EXPECT_EQ(VPlayer::GetLianGongSpeed(31), 10);  // an empty slot has no base skill
    EXPECT_EQ(VPlayer::GetLianGongSpeed(-1), 10);
    EXPECT_EQ(VPlayer::GetLianGongSpeed(32), 10);
}

// A limit is half of the skill in use plus half of its base skill, rounded down each time: 41 / 2
// = 20 and (60 + 20) / 2 = 40. While the base skill is not learned the limit is 0, however high
// the skill in use is.
TEST_F(PlayerState, PullLimitsNeedTheirBaseSkill) {
    learn(32, 60);
    VPlayer::UsedSkills[3] = 32;
    EXPECT_EQ(VPlayer::GetMaxPullPower(), 0);
    learn(0, 41);
    EXPECT_EQ(VPlayer::GetMaxPullPower(), (60 + 20) / 2);
    learn(52, 30);
    VPlayer::UsedSkills[6] = 52;
    EXPECT_EQ(VPlayer::GetMaxPullMagic(), 0);
    learn(4, 10);
    EXPECT_EQ(VPlayer::GetMaxPullMagic(), (30 + 5) / 2);
}

TEST_F(PlayerState, LooksAppearAtSixteen) {
    VPlayer::Appearance = 9;
    // 4096 is 16 * 256, so 4095 is the last moment at age 15, when the looks are still hidden
    // behind -1.
    VPlayer::Time = 4095;
    EXPECT_EQ(VPlayer::GetLooks(), -1);
    VPlayer::Time = 4096;
    EXPECT_EQ(VPlayer::GetLooks(), 9);
    // Values beyond the last look are held at 13.
    VPlayer::Appearance = 20;
    EXPECT_EQ(VPlayer::GetLooks(), 13);
}

// The sums fit one point for every full 15 levels: 45 gives 3 and 29 gives 1. From 11 the same
// skills would lead to 15, which is cut to 12.
TEST_F(PlayerState, AppearanceAddsItsSkillsUpToTwelve) {
    VPlayer::Appearance = 5;
    learn(10, 45);
    learn(26, 29);
    EXPECT_EQ(VPlayer::GetAppearance(), 5 + 3 + 1);
    VPlayer::Appearance = 11;
    EXPECT_EQ(VPlayer::GetAppearance(), 12);
}

TEST_F(PlayerState, GroupAndMarriageTexts) {
    VPlayer::Group = 8;
    EXPECT_EQ(VPlayer::GetGroup(), 8);
    // 8 is the highest group accepted; numbers on either side of the range read as group 0.
    VPlayer::Group = 9;
    EXPECT_EQ(VPlayer::GetGroup(), 0);
    VPlayer::Group = -1;
    EXPECT_EQ(VPlayer::GetGroup(), 0);
    VPlayer::Sex = 1;
    EXPECT_EQ(VPlayer::GetMarryState(), "你还待字闺中");
    // Sex chooses between the texts for the unmarried, and IsMarried then replaces that text.
    VPlayer::IsMarried = 1;
    EXPECT_EQ(VPlayer::GetMarryState(), "您已结婚，使用此功能需连接网络。");
}

// The accessors return references into VCore::RamStory, so writing through a record changes the
// story words themselves.
TEST_F(PlayerState, ErrandRecordsAreTheirFiveRamStoryWords) {
    ErrandRecord::Kill().Target() = 38;
    ErrandRecord::Kill().Done() = 1;
    ErrandRecord::Fetch().Reward() = 500;
    ErrandRecord::Visit().Claimable() = 1;
    EXPECT_EQ(VCore::RamStory[18], 38);
    EXPECT_EQ(VCore::RamStory[20], 1);
    EXPECT_EQ(VCore::RamStory[17], 500);
    EXPECT_EQ(VCore::RamStory[11], 1);
    ErrandRecord::Kill().Clear();
    for (int w = 18; w < 23; ++w) EXPECT_EQ(VCore::RamStory[w], 0) << w;
    // Word 17 lies directly before the first word of Kill, so this catches a Clear that starts too
    // early.
    EXPECT_EQ(VCore::RamStory[17], 500);
}

TEST_F(PlayerState, ResetBringsEveryMemberBack) {
    VPlayer::Name = "x";
    // The order matters: the expected values further down are matched to these pointers by
    // position, so a new member needs an entry at the same place in both lists.
    int* ints[] = {&VPlayer::Sex,       &VPlayer::ExHP,       &VPlayer::Time,      &VPlayer::Group,
                   &VPlayer::PullPower, &VPlayer::PullMagic,  &VPlayer::NowHP,     &VPlayer::ValueHP,
                   &VPlayer::MaxHP,     &VPlayer::NowFP,      &VPlayer::MaxFP,     &VPlayer::NowMP,
                   &VPlayer::MaxMP,     &VPlayer::Food,       &VPlayer::Water,     &VPlayer::Money,
                   &VPlayer::Exp,       &VPlayer::SkillPoint, &VPlayer::Luck,      &VPlayer::pBILI,
                   &VPlayer::pMINJIE,   &VPlayer::pWUXING,    &VPlayer::pGENGU,    &VPlayer::pMINGZHONG,
                   &VPlayer::pDUOSHAN,  &VPlayer::Appearance, &VPlayer::IsMarried, &VPlayer::TeacherID,
                   &VPlayer::Roleno};
    // No member starts a new game at -7, so a member that the reset forgets shows up.
    for (int* p : ints) *p = -7;
    for (int& s : VPlayer::UsedSkills) s = 3;
    for (SkillSlot& s : VPlayer::Skills) s = {1, 2, 3, 4, 5};
    for (GoodsSlot& g : VPlayer::Goods) g = {1, 1, 1};
    for (int& g : VPlayer::UsedGoods) g = 9;
    for (ShowListEntry& e : VPlayer::ShowList) e = {1, 1};
    for (SkillPair& p : VPlayer::LearnSkills) p = {1, 1};
    VCore::SaveStory[39] = VCore::RamStory[0] = 5;

    ResetGameState();

    EXPECT_EQ(VPlayer::Name, "风骚员外");
    const int expected[] = {0,   13, 3584, 0, 0,  0,  100, 100, 100, 0,  0, 0, 0, 100,  100,
                            100, 0,  0,    0, 20, 20, 20,  20,  20,  20, 0, 0, 0, 10001};
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(*ints[i], expected[i]) << "member " << i;
    // Empty skill entries hold 255 because 0 is a real skill, while empty goods entries hold 0.
    for (int s : VPlayer::UsedSkills) EXPECT_EQ(s, 255);
    for (const SkillSlot& s : VPlayer::Skills) {
        EXPECT_EQ(s.skill, 255);
        EXPECT_EQ(s.level + s.points + s.spare + s.need, 0);
    }
    EXPECT_EQ(VPlayer::Goods[0].goods, 42);
    EXPECT_EQ(VPlayer::Goods[0].worn, 0);
    EXPECT_EQ(VPlayer::Goods[0].count, 1);
    for (int i = 1; i < VPlayer::GoodsSlots; ++i)
        EXPECT_EQ(VPlayer::Goods[i].goods + VPlayer::Goods[i].count, 0);
    for (int g : VPlayer::UsedGoods) EXPECT_EQ(g, 0);
    // A reset leaves flag 0, unlike the end mark of SearchSkillList, which has 255 in both fields.
    for (const ShowListEntry& e : VPlayer::ShowList) EXPECT_TRUE(e.value == 255 && e.flag == 0);
    for (const SkillPair& p : VPlayer::LearnSkills) EXPECT_TRUE(p.skill == 255 && p.level == 0);
    EXPECT_EQ(VCore::SaveStory[39], 0);
    EXPECT_EQ(VCore::RamStory[0], 0);
}

}  // namespace

// Loading the combatants, the combat level and the values read from the records.

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "ScriptedDice.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VGoodsData.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"

namespace {

using W = BattlePlayer;

// Both ends are included: last + 1 is the past-the-end pointer, so words(0, 0, 13) gives 14
// values. Nothing checks the range, so last must stay inside the record.
std::vector<int> words(int s, int first, int last) {
    return std::vector<int>(VBattle::Players[s].word + first, VBattle::Players[s].word + last + 1);
}

// Fills the slots from the first one on. Slots past the end of the list keep what they held, and
// the list must not be longer than VPlayer::Skills.
void giveSkills(std::initializer_list<SkillSlot> slots) {
    std::copy(slots.begin(), slots.end(), VPlayer::Skills);
}

class Records : public BattleTest {};

// The source values differ, so a word read from the wrong field shows up in the comparison. The
// sums are 21 + 40 / 10, 22 + 30 / 10 and 24 + 10 / 10, which all come to 25, the same as the
// plain hit value.
TEST_F(Records, LoadingThePlayerFillsEveryWord) {
    VPlayer::Name = "小虾米";
    VPlayer::PullPower = 11;
    VPlayer::NowHP = 120;
    VPlayer::ValueHP = 130;
    VPlayer::MaxHP = 140;
    VPlayer::NowFP = 150;
    VPlayer::MaxFP = 160;
    VPlayer::NowMP = 170;
    VPlayer::MaxMP = 180;
    VPlayer::pBILI = 21;
    VPlayer::pMINJIE = 22;
    VPlayer::pWUXING = 23;
    VPlayer::pGENGU = 24;
    VPlayer::pMINGZHONG = 25;
    VPlayer::pDUOSHAN = 26;
    VPlayer::Group = 3;
    VPlayer::Money = 5000;
    VPlayer::Sex = 1;
    // This is the last word checked below, and it must come out as 17: the time is divided by 256
    // and the remainder of 100 is dropped.
    VPlayer::Time = 256 * 17 + 100;
    VPlayer::PullMagic = 7;
    VPlayer::Exp = 12345;
    VPlayer::ExHP = 9;
    giveSkills({{12, 50, 0, 0, 0},
                {30, 60, 0, 0, 0},
                {15, 40, 0, 0, 0},
                {14, 70, 0, 0, 0},
                {19, 20, 0, 0, 0},
                {1, 40, 0, 0, 0},
                {7, 30, 0, 0, 0},
                {2, 24, 0, 0, 0},
                {0, 10, 0, 0, 0},
                {8, 5, 0, 0, 0}});
    // These are skill numbers without levels. The load has to find each level in the slots above,
    // which stand in another order, so 12 becomes the pair 12, 50. 255 marks an unused place and
    // becomes 255, 0.
    const int used[8] = {12, 30, 15, 14, 19, 255, 255, 255};
    std::copy(std::begin(used), std::end(used), VPlayer::UsedSkills);
    VPlayer::UsedGoods[3] = 44;
    // Goods 17 is the sword. With it in the last place, skill 30 and the base skill 2 count
    // towards the level instead of the unarmed skill 12 and the fist.
    VPlayer::UsedGoods[15] = 17;
    side(0)[100] = 5;  // left from an earlier load

    VBattle::LoadPlayerForBattle();

    EXPECT_EQ(VBattle::MyName, "小虾米");
    // Strength, agility and constitution add a tenth of their base skills.
    EXPECT_EQ(words(0, 0, 13),
              (std::vector<int>{11, 120, 130, 140, 150, 160, 170, 180, 25, 25, 23, 25, 25, 26}));
    std::vector<int> goods(16, 0);
    goods[3] = 44;
    goods[15] = 17;
    EXPECT_EQ(words(0, 14, 29), goods);
    EXPECT_EQ(words(0, 30, 45),
              (std::vector<int>{12, 50, 30, 60, 15, 40, 14, 70, 19, 20, 255, 0, 255, 0, 255, 0}));
    // Fist, the sword of the sword skill in use, then the base skill of each kind.
    EXPECT_EQ(words(0, 46, 61), (std::vector<int>{1, 40, 2, 24, 7, 30, 0, 10, 8, 5, 9, 0, 4, 0, 255, 0}));
    // 2 x 60 + 24 (sword), 2 x 70 + 10 (inner), 2 x 40 + 30 (lightness), an
    // unarmed parry against a sword adds nothing, + 5: 409 / 12 = 34, raised to 35.
    EXPECT_EQ(side(0)[W::Level], 35);
    EXPECT_EQ(words(0, 63, 69), (std::vector<int>{7, 12345, 9, 3, 5000, 1, 17}));
    // These 58 words include word 100, which was set to 5 before the load. They must all be 0, so
    // the load has to clear the rest of the record and not just write the words it knows.
    EXPECT_EQ(words(0, 70, 127), std::vector<int>(58, 0));
}

TEST_F(Records, LoadingAPersonReadsItsLiveRow) {
    constexpr int kPerson = 40;
    NPCPropertyRow& row = VNPCData::NPCMapProperty[kPerson];
    // The expected record shows where each row word goes: word 4 (13) comes first, words 11 and 12
    // (210, 220) follow, and word 15 (250) lands ahead of words 13 and 14 (230, 240). That last
    // pair appears twice because magic repeats the inner force.
    const int rowWords[17] = {0, 12, 30, 7777, 13, 31, 32, 33, 34, 35, 36, 210, 220, 230, 240, 250, 999};
    std::copy(std::begin(rowWords), std::end(rowWords), row.word);
    const int goods[5] = {17, 44, 0, 0, 0};
    std::copy(std::begin(goods), std::end(goods), VNPCData::NPCGoods[kPerson]);
    // The first number is the count, followed by that many pairs of skill and level: 9, then 30 at
    // 60, 12 at 50 and so on. A pair added here needs the count raised with it.
    const int skills[] = {9, 30, 60, 12, 50, 14, 70, 15, 40, 2, 24, 1, 33, 0, 11, 7, 22, 8, 6};
    std::copy(std::begin(skills), std::end(skills), VNPCData::NPCSkills[kPerson]);
    // LoadPlayerDatas takes the person to load from this number, so it has to be set before the
    // call.
    VBattle::RivalNPC = kPerson;

    EXPECT_EQ(VBattle::LoadPlayerDatas(), 1);

    // The pointer leads into the table itself and not to a copy, so a change made through row is
    // also seen through NPCproperty.
    EXPECT_EQ(VBattle::NPCproperty, &row);
    EXPECT_EQ(VBattle::RivalName, VNPCData::name[kPerson]);
    // Magic is the person's inner force; a sect number past 8 reads as 0.
    EXPECT_EQ(words(1, 0, 13),
              (std::vector<int>{13, 210, 220, 250, 230, 240, 230, 240, 31, 32, 33, 34, 35, 36}));
    std::vector<int> worn(16, 0);
    worn[3] = 44;
    worn[15] = 17;
    EXPECT_EQ(words(1, 14, 29), worn);
    // The sword skill also parries.
    EXPECT_EQ(words(1, 30, 45),
              (std::vector<int>{12, 50, 30, 60, 15, 40, 14, 70, 30, 60, 255, 0, 255, 0, 255, 0}));
    EXPECT_EQ(words(1, 46, 61), (std::vector<int>{1, 33, 2, 24, 7, 22, 0, 11, 8, 6, 9, 0, 4, 0, 255, 0}));
    // 144 (sword) + 151 (inner) + 102 (lightness) + 120 (sword parry) + 6 = 523: 43, raised to 45.
    EXPECT_EQ(side(1)[W::Level], 45);
    EXPECT_EQ(words(1, 63, 69), (std::vector<int>{0, 7777, 0, 0, 0, 0, 0}));

    // 8 is the highest sect number that is kept, the other side of the limit that turned 999 into
    // 0. The row must be loaded again before the change reaches the record.
    row[NPCPropertyRow::Sect] = 8;
    VBattle::LoadNPCForBattle(kPerson);
    EXPECT_EQ(side(1)[W::Sect], 8);
}

// Both numbers must be turned down before anything is written: the life of 77 stands for the last
// load, and NPCproperty stays null because no row was chosen.
TEST_F(Records, APersonNumberOutsideThePeopleKeepsTheLastLoad) {
    side(1)[W::Life] = 77;
    VBattle::LoadNPCForBattle(180);
    VBattle::LoadNPCForBattle(-1);
    EXPECT_EQ(side(1)[W::Life], 77);
    EXPECT_EQ(VBattle::NPCproperty, nullptr);
}

// One row of the level table. The index of a pair is its kind, and it must mean the same in used
// and base, since the test writes both to the record by that index.
struct LevelCase {
    const char* name;
    int weapon;
    SkillPair used[5];  // unarmed, weapon, lightness, inner, parry
    SkillPair base[5];  // fist, weapon base, lightness, inner, parry
    int level;
};

class CombatLevel : public BattleTest, public ::testing::WithParamInterface<LevelCase> {};

// The sum is divided by 12 without remainder. In these cases a result that is 3 or 4 above a
// multiple of five goes up to the next one, as 13 to 15 and 3 to 5, while 17 and 22 stay.
TEST_P(CombatLevel, SumsTwiceTheSkillsInUseAndOnceTheirBases) {
    const LevelCase& c = GetParam();
    side(0)[W::Weapon] = c.weapon;
    for (int k = 0; k < 5; ++k) {
        // SkillWord and BaseWord give the word of the skill number, and the level is in the word
        // right after it.
        side(0)[W::SkillWord(k)] = c.used[k].skill;
        side(0)[W::SkillWord(k) + 1] = c.used[k].level;
        side(0)[W::BaseWord(k)] = c.base[k].skill;
        side(0)[W::BaseWord(k) + 1] = c.base[k].level;
    }
    VBattle::CalPlayerLevel(0);
    EXPECT_EQ(side(0)[W::Level], c.level) << c.name;
}

// An empty pair as the loads write it: number 255 with level 0.
constexpr SkillPair kNone{255, 0};

INSTANTIATE_TEST_SUITE_P(
    Sums, CombatLevel,
    ::testing::Values(
        // 60 + 20 + 30 + 10 + 40 + 10 + 10 = 180 -> 15
        LevelCase{"180",
                  0,
                  {{12, 30}, kNone, {15, 15}, {14, 20}, {19, 5}},
                  {{1, 20}, kNone, {7, 10}, {0, 10}, {8, 0}},
                  15},
        // 156 / 12 = 13 -> 15
        LevelCase{"156", 0, {{12, 78}, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone}, 15},
        // 204 / 12 = 17 stays
        LevelCase{
            "204", 0, {{12, 100}, kNone, kNone, kNone, kNone}, {{1, 4}, kNone, kNone, kNone, kNone}, 17},
        // sword (class 6) with the blade skill 11: only the sword base 2 counts, 36 / 12 = 3 -> 5
        LevelCase{"weapon without its skill",
                  17,
                  {{12, 90}, {11, 60}, kNone, kNone, {19, 30}},
                  {{1, 50}, {2, 36}, kNone, kNone, kNone},
                  5},
        // sword skill 30: 120 + 24 = 144 -> 12; the sword parry counts too: +120 = 264 -> 22
        LevelCase{"weapon with its skill",
                  17,
                  {kNone, {30, 60}, kNone, kNone, {30, 60}},
                  {kNone, {2, 24}, kNone, kNone, kNone},
                  22},
        // an empty parry slot adds nothing
        LevelCase{"empty parry",
                  0,
                  {{12, 90}, kNone, kNone, kNone, kNone},
                  {kNone, kNone, kNone, kNone, {8, 0}},
                  15},
        // a goods number past the table is no weapon: fist 90 -> 180 -> 15
        LevelCase{"weapon number past the table",
                  200,
                  {{12, 90}, {30, 60}, kNone, kNone, kNone},
                  {kNone, {2, 24}, kNone, kNone, kNone},
                  15}),
    [](const ::testing::TestParamInfo<LevelCase>& info) {
        // Test names take letters, digits and underscores only.
        std::string name = info.param.name;
        // "empty parry" becomes "Sumempty_parry". Case names must still differ after this
        // replacement, because GoogleTest refuses duplicates. The cast is needed since isalnum is
        // undefined for a negative char.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return "Sum" + name;
    });

TEST_F(Records, SkillLevelsComeFromTheirOwnPairs) {
    side(0)[W::BaseWord(1)] = 3;
    side(0)[W::BaseWord(1) + 1] = 42;
    side(0)[W::SkillWord(0)] = 12;
    side(0)[W::SkillWord(0) + 1] = 50;
    // Base skill 3 is found among the base pairs and skill 12 among the skill pairs. The mark 255
    // and a negative number name no skill and give level 0.
    EXPECT_EQ(VBattle::GetSkillLevel(0, 3), 42);
    EXPECT_EQ(VBattle::GetSkillLevel(0, 12), 50);
    EXPECT_EQ(VBattle::GetSkillLevel(0, 255), 0);
    EXPECT_EQ(VBattle::GetSkillLevel(0, -1), 0);
    // A base skill in a skill pair is not read there.
    side(0)[W::SkillWord(2)] = 7;
    // Skill 7 is a base skill, so it is looked up among the base pairs alone, and the 9 stored
    // here must not be returned.
    side(0)[W::SkillWord(2) + 1] = 9;
    EXPECT_EQ(VBattle::GetSkillLevel(0, 7), 0);
}

// The root is rounded down, and a negative number gives 0. The last case guards against overflow:
// 46340 squared is 2147395600, but 46341 squared no longer fits an int, so a search that squares
// its candidate in int would go wrong there.
TEST_F(Records, IntegerSquareRoot) {
    const int cases[][2] = {{99, 9}, {100, 10}, {0, 0}, {-4, 0}, {1, 1}, {2147483647, 46340}};
    for (const auto& c : cases) EXPECT_EQ(VBattle::sqrt(c[0]), c[1]) << c[0];
}

// Strength, pull power and weapon attack are added, divided by 20 and held between 0 and 5: 300 +
// 5 + 25 = 330 would give 16 and becomes 5, while -200 + 30 is negative and becomes 0.
TEST_F(Records, PerformanceIndexesTheStrengthWords) {
    side(0)[W::Strength] = 30;
    side(0)[W::PullPower] = 5;
    EXPECT_EQ(VBattle::GetPerformance(0), 1);  // 35 / 20
    side(0)[W::Weapon] = 17;                   // attack 25: 60 / 20
    EXPECT_EQ(VBattle::GetPerformance(0), 3);
    side(0)[W::Strength] = 300;
    EXPECT_EQ(VBattle::GetPerformance(0), 5);
    side(0)[W::Strength] = -200;
    EXPECT_EQ(VBattle::GetPerformance(0), 0);
}

// Worn goods keep their values as signed bytes, so the dodge is 20 - 3 - 1 = 16 and the hit is 30
// + 5 = 35. State 0 adds to the hit and state 3 to the dodge.
TEST_F(Records, HitAndDodgeAddWornGoodsAndActiveStates) {
    side(0)[W::Hit] = 30;
    side(0)[W::Dodge] = 20;
    side(0)[W::Weapon] = 15;          // hit 5, dodge 253 (-3)
    side(0)[W::FirstGoods + 3] = 44;  // dodge 255 (-1)
    EXPECT_EQ(VBattle::GetBaseMingZhong(0), 35);
    EXPECT_EQ(VBattle::GetBaseDuoShan(0), 16);
    // A value alone changes nothing. The state must also have actions left, which are set further
    // down.
    VBattle::SetStateValue(0, 0, StateIndex::Value, 7);
    VBattle::SetStateValue(0, 3, StateIndex::Value, 4);
    EXPECT_EQ(VBattle::GetBaseMingZhong(0), 35);  // not active
    VBattle::SetStateValue(0, 0, StateIndex::Actions, 1);
    VBattle::SetStateValue(0, 3, StateIndex::Actions, 19);
    EXPECT_EQ(VBattle::GetBaseMingZhong(0), 42);
    EXPECT_EQ(VBattle::GetBaseDuoShan(0), 20);
    // 19 actions still count as active and 20 do not, so the 4 points of dodge are lost again: 20
    // back to 16.
    VBattle::SetStateValue(0, 3, StateIndex::Actions, 20);
    EXPECT_EQ(VBattle::GetBaseDuoShan(0), 16);
}

struct FirstMoveCase {
    int agility0, level0, exp0, agility1, level1, exp1;
    int lastWinningDraw;  // the draw of 1000 below 10 x chance
};

// The experience term is a tenth of the square root: 250000 gives 500 / 10 = 50, and 900 against
// 100 gives 3 - 1 = 2. Agility and level count for side 0 and against side 1, and 50 is added
// before the limits.
TEST_F(Records, FirstMoveChanceIsClampedTo10And95) {
    const FirstMoveCase cases[] = {
        // 60 + 10 + 0 - 10 - 10 + 50 = 100 -> 95
        {60, 10, 0, 10, 10, 0, 949},
        // 10 + 0 + (0 - 50) - 20 - 0 + 50 = -10 -> 10
        {10, 0, 0, 20, 0, 250000, 99},
        // experience term held at 50: 0 + 0 + 50 - 0 - 0 + 50 = 100 -> 95
        {0, 0, 1000000, 0, 0, 0, 949},
        // 20 + 5 + (3 - 1) - 30 - 10 + 50 = 37
        {20, 5, 900, 30, 10, 100, 369},
    };
    // Each case sets all six words again, so nothing carries over from the case before.
    for (const auto& c : cases) {
        side(0)[W::Agility] = c.agility0;
        side(0)[W::Level] = c.level0;
        side(0)[W::Exp] = c.exp0;
        side(1)[W::Agility] = c.agility1;
        side(1)[W::Level] = c.level1;
        side(1)[W::Exp] = c.exp1;
        // The two draws lie on either side of the limit. For a chance of 37 the draw 369 is below
        // 370 and side 0 begins, while 370 is not and side 1 begins. The dice are made anew for
        // each case, so Draws lists just these two rolls.
        ScriptedDice dice({c.lastWinningDraw, c.lastWinningDraw + 1});
        EXPECT_EQ(VBattle::firstAttack(), 0) << c.lastWinningDraw;
        EXPECT_EQ(VBattle::firstAttack(), 1) << c.lastWinningDraw;
        EXPECT_EQ(dice.Draws(), (std::vector<int>{1000, 1000}));
    }
}

}  // namespace

namespace {

class CombatValues : public BattleTest {};

TEST_F(CombatValues, AttackAddsStrengthForceStateWeaponAndTheForgedBonus) {
    side(0)[W::Strength] = 3;
    side(0)[W::Force] = 60;
    EXPECT_EQ(VBattle::GetBaseAttack(0), 10);  // 3 + 6 is raised to 10
    side(0)[W::Strength] = 50;
    side(0)[W::Force] = 100;
    // Strength 50, a tenth of the force (10) and this state's 5 give the 65 below. The state
    // counts once its actions are set too.
    VBattle::SetStateValue(0, 1, StateIndex::Value, 5);
    VBattle::SetStateValue(0, 1, StateIndex::Actions, 4);
    EXPECT_EQ(VBattle::GetBaseAttack(0), 65);

    // This points into the goods table, so each later write to forged changes what the next call
    // reads.
    int* forged = VGoodsData::GoodsProperty[VGoodsData::ForgedWeapon];
    forged[0] = VGoodsData::KindWeapon;
    forged[2] = 10;
    forged[5] = 20;
    side(0)[W::Weapon] = VGoodsData::ForgedWeapon;
    // The weapon's own attack in column 2 already counts, 65 + 10. The 20 in column 5 waits until
    // the story words say that the weapon exists and which value its bonus goes to.
    EXPECT_EQ(VBattle::GetBaseAttack(0), 75);  // not forged yet
    VCore::SaveStory[SaveWord::ForgedExists] = 1;
    VCore::SaveStory[SaveWord::ForgingCode] = 300;
    EXPECT_EQ(VBattle::GetBaseAttack(0), 95);
    // 65 + 10 - 56 = 19, so a bonus read as a plain int would give 275 here.
    forged[5] = 200;  // a signed byte: -56
    EXPECT_EQ(VBattle::GetBaseAttack(0), 19);
    VCore::SaveStory[SaveWord::ForgingCode] = 512;  // a bonus to another value
    EXPECT_EQ(VBattle::GetBaseAttack(0), 75);
}

// The two wearables give 5 + 15 = 20. The weapon must be left out by its kind, and the number 300
// must be turned down before it is used as an index into the goods table.
TEST_F(CombatValues, ProtectionCountsWearablesOnly) {
    side(1)[W::FirstGoods + 2] = 42;   // 5
    side(1)[W::FirstGoods + 3] = 44;   // 15
    side(1)[W::Weapon] = 17;           // a weapon's column 2 is attack
    side(1)[W::FirstGoods + 4] = 300;  // past the table: nothing
    EXPECT_EQ(VBattle::GetEqpProtect(1), 20);
    EXPECT_EQ(VBattle::GetBaseProtect(1), 20);
    VBattle::SetStateValue(1, 6, StateIndex::Value, 3);
    VBattle::SetStateValue(1, 6, StateIndex::Actions, 1);
    EXPECT_EQ(VBattle::GetBaseProtect(1), 23);
    // The state belongs to the base protection alone: that rises to 23 while the sum of the worn
    // goods stays at 20.
    EXPECT_EQ(VBattle::GetEqpProtect(1), 20);
}

}  // namespace

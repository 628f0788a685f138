// The person helpers that the battle loader, the lessons and the revival use.

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "GameTest.h"
#include "battle/VBattle.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"

namespace {

// The person whose live goods and skills are overwritten by the tests. The starting tables in VNPC
// stay untouched and serve as the reference for Reload.
constexpr int kTestee = 40;

// Gives the test person exactly these goods and skill pairs.
void setPerson(std::initializer_list<int> goods, std::initializer_list<std::pair<int, int>> skills) {
    // Clears the whole row first, so shorter goods do not leave old ones behind. The lists are not
    // checked against the row sizes: the goods must fit their row, and n skill pairs need 1 + 2n
    // words.
    std::fill(std::begin(VNPCData::NPCGoods[kTestee]), std::end(VNPCData::NPCGoods[kTestee]), 0);
    std::copy(goods.begin(), goods.end(), VNPCData::NPCGoods[kTestee]);
    int* row = VNPCData::NPCSkills[kTestee];
    std::fill(row, row + VNPC::SkillWords, 0);
    // Word 0 is the number of pairs, followed by skill and level in turn: {{31, 50}} becomes 1,
    // 31, 50, 0, 0 and so on.
    row[0] = static_cast<int>(skills.size());
    int w = 1;
    for (const auto& [skill, level] : skills) {
        row[w++] = skill;
        row[w++] = level;
    }
}

// Copies the places into a vector, so one EXPECT_EQ compares them all and prints both sides on
// failure.
std::vector<int> usedGoods() {
    return std::vector<int>(std::begin(VBattle::NPCUsedGoods), std::end(VBattle::NPCUsedGoods));
}

class PersonHelpers : public GameTest {};

TEST_F(PersonHelpers, UsedGoodsPutWeaponAndWearablesInTheirPlaces) {
    // A place none of these goods belongs to: it ends up 0 only if the load clears every place
    // before filling some.
    VBattle::NPCUsedGoods[7] = 99;  // left over from an earlier load
    // 长剑 with bit 7, 布衣 (body), 绣花小鞋 (feet), a pill and a bun.
    setPerson({17 | 128, 42, 47 | 128, 10, 2}, {});
    VNPCData::GetNPCUsedGoods(kTestee);
    std::vector<int> expected(16, 0);
    // The entries 17 | 128 = 145 and 47 | 128 = 175 lose bit 7 and count as goods 17 and 47.
    // Weapons go to place 15, wearables to the place of their kind, while the pill and the bun
    // take none.
    expected[15] = 17;
    expected[2] = 42;
    expected[10] = 47;
    EXPECT_EQ(usedGoods(), expected);
}

// The goods are walked in order and each overwrites its place: 17 replaces 11 as the weapon, 43
// replaces 42 on the body.
TEST_F(PersonHelpers, UsedGoodsLetTheLaterOfOnePlaceWin) {
    setPerson({11, 42, 17, 43}, {});
    VNPCData::GetNPCUsedGoods(kTestee);
    EXPECT_EQ(VBattle::NPCUsedGoods[15], 17);
    EXPECT_EQ(VBattle::NPCUsedGoods[2], 43);
}

// The limit applies after bit 7 is removed: 92 | 128 = 220 becomes 92, still past the table. Such
// an entry is passed over, and the 42 behind it is still put on.
TEST_F(PersonHelpers, UsedGoodsSkipNumbersPastTheGoodsTable) {
    setPerson({127, 92 | 128, 42}, {});
    VNPCData::GetNPCUsedGoods(kTestee);
    std::vector<int> expected(16, 0);
    expected[2] = 42;
    EXPECT_EQ(usedGoods(), expected);
}

// The person number is checked before the places are cleared, so the previous load survives a bad
// number.
TEST_F(PersonHelpers, UsedGoodsOfNoPersonChangeNothing) {
    VBattle::NPCUsedGoods[3] = 44;
    VNPCData::GetNPCUsedGoods(-1);
    VNPCData::GetNPCUsedGoods(VNPC::Count);
    EXPECT_EQ(VBattle::NPCUsedGoods[3], 44);
}

TEST_F(PersonHelpers, TheCastWearsWhatTheyCarry) {
    // This person's starting goods 173 and 175 are 45 and 47 with bit 7 set, hence places 2 and 10
    // and no weapon.
    VNPCData::GetNPCUsedGoods(0);
    EXPECT_EQ(VBattle::NPCUsedGoods[2], 45);
    EXPECT_EQ(VBattle::NPCUsedGoods[10], 47);
    EXPECT_EQ(VBattle::NPCUsedGoods[15], 0);
    VNPCData::GetNPCUsedGoods(152);
    EXPECT_EQ(VBattle::NPCUsedGoods[15], 37);
}

// One load of used skills: what the person carries and knows, and the eight entries that must come
// out. An initializer_list does not own its elements; these last because the cases are initialised
// directly in a static table, whereas a case returned from a function would refer to numbers
// already gone.
struct SkillCase {
    const char* what;
    std::initializer_list<int> goods;
    std::initializer_list<std::pair<int, int>> skills;
    std::vector<std::pair<int, int>> entries;  // all eight, by kind
};

// An unused entry: skill 255 at level 0. Zero could not mark it, since 0 is a real skill number.
const std::pair<int, int> E{255, 0};

// Unarmed skills land in entry 0, weapon skills in entry 1 and the parry in entry 4. The parry
// follows the weapon skill when a fitting weapon is held and the unarmed skill when the hand is
// empty. So 12 then 13 without a weapon leaves 13 in both 0 and 4, while 31 beside a sword fills
// only entry 0.
const SkillCase kSkillCases[] = {
    {"weapon skill of the wielded class", {17}, {{30, 60}}, {E, {30, 60}, E, E, {30, 60}, E, E, E}},
    {"weapon skill of another class", {11}, {{30, 60}}, {E, E, E, E, E, E, E, E}},
    {"weapon skill without a weapon", {}, {{30, 60}}, {E, E, E, E, E, E, E, E}},
    {"unarmed without a weapon parries too", {}, {{31, 50}}, {{31, 50}, E, E, E, {31, 50}, E, E, E}},
    {"unarmed with a weapon", {17}, {{31, 50}}, {{31, 50}, E, E, E, E, E, E, E}},
    {"unarmed after the parry skill", {}, {{8, 40}, {31, 50}}, {{31, 50}, E, E, E, {31, 50}, E, E, E}},
    {"base skills are skipped",
     {17},
     {{0, 9}, {1, 9}, {2, 9}, {7, 9}, {8, 9}, {9, 9}},
     {E, E, E, E, E, E, E, E}},
    {"later pairs overwrite",
     {},
     {{12, 10}, {13, 20}, {15, 30}, {16, 40}},
     {{13, 20}, E, {16, 40}, E, {13, 20}, E, E, E}},
    {"kinds go to their own entries",
     {},
     {{15, 1}, {14, 2}, {22, 3}, {50, 4}},
     {E, E, {15, 1}, {14, 2}, E, {22, 3}, {50, 4}, E}},
    {"an armed unarmed pair leaves the weapon parrying",
     {35},
     {{30, 60}, {31, 50}},
     {{31, 50}, {30, 60}, E, E, {30, 60}, E, E, E}},
    {"unknown skill numbers are skipped",
     {},
     {{200, 5}, {54, 5}, {31, 50}},
     {{31, 50}, E, E, E, {31, 50}, E, E, E}},
};

TEST_F(PersonHelpers, UsedSkillsFollowKindWeaponAndOrder) {
    for (const SkillCase& c : kSkillCases) {
        setPerson(c.goods, c.skills);
        // The goods must be loaded before the skills, which look at the weapon place. Without this
        // call a case would be judged by the weapon of the case before it.
        VNPCData::GetNPCUsedGoods(kTestee);
        VNPCData::GetNPCUsedSkills(kTestee);
        std::vector<std::pair<int, int>> got;
        for (const SkillPair& p : VBattle::NPCUsedSkills) got.emplace_back(p.skill, p.level);
        EXPECT_EQ(got, c.entries) << c.what;
    }
}

// A refused load does not even reset the entries to 255: entry 3 keeps its 14 and entry 0 its 0.
TEST_F(PersonHelpers, UsedSkillsOfANegativeCountOrNoPersonChangeNothing) {
    VBattle::NPCUsedSkills[3] = SkillPair{14, 7};
    setPerson({}, {{31, 50}});
    VNPCData::NPCSkills[kTestee][0] = -1;
    VNPCData::GetNPCUsedSkills(kTestee);
    VNPCData::GetNPCUsedSkills(VNPC::Count);
    EXPECT_EQ(VBattle::NPCUsedSkills[3].skill, 14);
    EXPECT_EQ(VBattle::NPCUsedSkills[0].skill, 0);
}

// The count is limited to the pairs the row can hold, 20, instead of reading on into the next
// person. The zero pairs behind skill 31 name base skill 0, which is skipped, so entry 0 keeps 31.
TEST_F(PersonHelpers, AnOverlongCountReadsOnlyTheRow) {
    setPerson({}, {{31, 50}});
    VNPCData::NPCSkills[kTestee][0] = 1000;
    VNPCData::GetNPCUsedSkills(kTestee);
    EXPECT_EQ(VBattle::NPCUsedSkills[0].skill, 31);
    EXPECT_EQ(VNPCData::GetNPCSkillLevel(kTestee, 99), 0);
    EXPECT_EQ(VNPCData::LoadNPCTeachSkills(kTestee), 20);
}

// Person 0 lists 8 at 40, 1 at 20, 7 at 50 and 0 at 30. A skill that is not listed and a person
// who does not exist both give level 0, so a caller cannot tell them apart.
TEST_F(PersonHelpers, SkillLevelReadsTheList) {
    EXPECT_EQ(VNPCData::GetNPCSkillLevel(0, 8), 40);  // a base skill the person lists
    EXPECT_EQ(VNPCData::GetNPCSkillLevel(0, 0), 30);
    EXPECT_EQ(VNPCData::GetNPCSkillLevel(0, 2), 0);
    EXPECT_EQ(VNPCData::GetNPCSkillLevel(2, 2), 70);
    EXPECT_EQ(VNPCData::GetNPCSkillLevel(-1, 8), 0);
    EXPECT_EQ(VNPCData::GetNPCSkillLevel(VNPC::Count, 8), 0);
}

TEST_F(PersonHelpers, TeachingCopiesTheListInOrder) {
    const int* row = VNPCData::NPCSkills[141];
    // Ends the test on a wrong count, as row[0] bounds the loop and picks the slot checked after
    // it.
    ASSERT_EQ(VNPCData::LoadNPCTeachSkills(141), row[0]);
    for (int i = 0; i < row[0]; ++i) {
        EXPECT_EQ(VPlayer::LearnSkills[i].skill, row[1 + 2 * i]) << i;
        EXPECT_EQ(VPlayer::LearnSkills[i].level, row[2 + 2 * i]) << i;
    }
    EXPECT_EQ(VPlayer::LearnSkills[row[0]].skill, 255);
}

// Nothing is cleared when nothing is taught: the old 31 stays in LearnSkills. A caller therefore
// has to go by the returned count and not by what the slots hold.
TEST_F(PersonHelpers, TeachingAnEmptyListCopiesNothing) {
    VPlayer::LearnSkills[0] = SkillPair{31, 5};
    setPerson({}, {});
    EXPECT_EQ(VNPCData::LoadNPCTeachSkills(kTestee), 0);
    VNPCData::NPCSkills[kTestee][0] = -3;
    EXPECT_EQ(VNPCData::LoadNPCTeachSkills(kTestee), 0);
    EXPECT_EQ(VNPCData::LoadNPCTeachSkills(-1), 0);
    EXPECT_EQ(VPlayer::LearnSkills[0].skill, 31);
}

// Reload copies the starting row and goods over the live ones, so changes made during play are
// lost for that person.
TEST_F(PersonHelpers, ReloadRevivesRowAndGoods) {
    VNPCData::NPCMapProperty[kTestee][NPCPropertyRow::Life] = 0;
    VNPCData::NPCMapProperty[kTestee][NPCPropertyRow::Force] = 1;
    VNPCData::NPCGoods[kTestee][0] = 0;
    VNPCData::Reload(kTestee);
    EXPECT_EQ(VNPCData::NPCMapProperty[kTestee][NPCPropertyRow::Life],
              VNPC::NPCProperties[kTestee][NPCPropertyRow::Life]);
    EXPECT_EQ(VNPCData::NPCMapProperty[kTestee][NPCPropertyRow::Force],
              VNPC::NPCProperties[kTestee][NPCPropertyRow::Force]);
    EXPECT_EQ(VNPCData::NPCGoods[kTestee][0], VNPC::NPCGoods[kTestee][0]);
    // These two calls have no expectation; they pass by returning without touching memory outside
    // the tables.
    VNPCData::Reload(-1);
    VNPCData::Reload(VNPC::Count);
}

// The live table starts this person with goods 37, while the starting table holds 154, which is 26
// with bit 7 set. Reload copies from the starting table, so the weapon changes with the first
// revival.
TEST_F(PersonHelpers, RevivingPerson152SwapsHisSwordForTheWhisk) {
    EXPECT_EQ(VNPCData::NPCGoods[152][0] & VNPC::GoodsMask, 37);
    VNPCData::Reload(152);
    EXPECT_EQ(VNPCData::NPCGoods[152][0] & VNPC::GoodsMask, 26);
    VNPCData::GetNPCUsedGoods(152);
    EXPECT_EQ(VBattle::NPCUsedGoods[15], 26);
}

// The villain's name, talk, skills and goods are all live data, so each must be put back by the
// reset.
TEST_F(PersonHelpers, GameResetRestoresTheVillainSlot) {
    VNPCData::name[VNPC::Villain] = "赵一";
    VNPCData::NPCMapProperty[VNPC::Villain][NPCPropertyRow::Talk] = 77;
    VNPCData::NPCSkills[VNPC::Villain][2] = 250;
    VNPCData::NPCGoods[VNPC::Villain][1] = 11;
    ResetGameState();
    EXPECT_EQ(VNPCData::name[VNPC::Villain], "恶人");
    EXPECT_EQ(VNPCData::NPCMapProperty[VNPC::Villain][NPCPropertyRow::Talk], 0);
    EXPECT_EQ(VNPCData::NPCSkills[VNPC::Villain][2], VNPC::NPCSkills[VNPC::Villain][2]);
    EXPECT_EQ(VNPCData::NPCGoods[VNPC::Villain][1], 0);
    // A reset brings back 37, unlike Reload, which would give 26.
    EXPECT_EQ(VNPCData::NPCGoods[152][0], 37);
}

}  // namespace

// Integrity of the skill tables.

#include <iterator>

#include "GameTest.h"
#include "data/VSkillData.h"

namespace {

class SkillTable : public GameTest {};

// The tables are separate arrays read with the same skill number, so their lengths must stay
// equal. Weapon classes have their own table of 17.
TEST_F(SkillTable, HasOneEntryPerSkill) {
    EXPECT_EQ(std::size(VSkillData::SkillName), 54u);
    EXPECT_EQ(std::size(VSkillData::SkillSort), 54u);
    EXPECT_EQ(std::size(VSkillData::SkillWeapon), 54u);
    EXPECT_EQ(std::size(VSkillData::WeaponBaseSkill), 17u);
}

// One expected row across the three skill tables; weaponClass is 0 for skills that use no weapon.
struct SkillRow {
    int skill;
    const char* name;
    int kind;
    int weaponClass;
};

// Samples from the first skill to the last, so a row inserted or dropped in one table shifts some
// of them.
const SkillRow kTellingSkills[] = {
    {0, "基本内功", 3, 0},    {2, "基本剑术", 1, 6}, {4, "基本法术", 6, 0},  {6, "基本鞭法", 1, 9},
    {9, "读书写字", 5, 0},    {10, "驻颜术", 5, 0},  {17, "花团鞭法", 1, 9}, {23, "乱披风杖法", 1, 7},
    {29, "川枫一刀流", 1, 1}, {30, "太极剑", 1, 6},  {31, "太极拳", 0, 0},   {44, "鹰抓功", 0, 0},
    {45, "龙象般若功", 3, 0}, {50, "万鸦咒", 6, 0},  {53, "灵通心诀", 5, 0},
};

TEST_F(SkillTable, TellingRowsMatch) {
    for (const SkillRow& r : kTellingSkills) {
        SCOPED_TRACE(r.skill);
        EXPECT_EQ(VSkillData::SkillName[r.skill], r.name);
        EXPECT_EQ(VSkillData::SkillSort[r.skill], r.kind);
        EXPECT_EQ(VSkillData::SkillWeapon[r.skill], r.weaponClass);
    }
}

TEST_F(SkillTable, KindsAndWeaponClassesAgree) {
    int perKind[7] = {};
    for (int s = 0; s < VSkillData::Count; ++s) {
        const int kind = VSkillData::SkillSort[s];
        // These assertions end the test before a bad kind could index outside perKind.
        ASSERT_GE(kind, 0);
        ASSERT_LE(kind, 6);
        ++perKind[kind];
        // Only weapon skills name a weapon class, and every weapon skill does.
        EXPECT_EQ(kind == VSkillData::KindWeapon, VSkillData::SkillWeapon[s] != 0) << s;
        EXPECT_FALSE(VSkillData::SkillName[s].empty()) << s;
    }
    // The counts add up to 54, one for each skill. Kind 4, parry, has a single skill, which is why
    // other skills may serve as parry.
    const int expected[7] = {12, 14, 9, 9, 1, 5, 4};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(perKind[k], expected[k]) << "kind " << k;
}

TEST_F(SkillTable, BaseSkillsByKindAndWeaponClass) {
    // The weapon kind has 255 here because its base skill depends on the weapon class and comes
    // from WeaponBaseSkill.
    const int base[8] = {1, 255, 7, 0, 8, 9, 4, 255};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(VSkillData::BaseSkills[k], base[k]) << k;
    for (int c = 0; c < 17; ++c) {
        const int expected = c == 1 ? 3 : c == 6 ? 2 : c == 7 ? 5 : c == 9 ? 6 : 255;
        EXPECT_EQ(VSkillData::WeaponBaseSkill[c], expected) << c;
    }
    // A weapon base skill is used with the class it is the base of.
    for (int c : {1, 6, 7, 9}) EXPECT_EQ(VSkillData::SkillWeapon[VSkillData::WeaponBaseSkill[c]], c);
}

// Valid numbers run from 0 to 53. The empty mark 255 and negative numbers are refused, so callers
// can test a slot's content with this.
TEST_F(SkillTable, IsSkillAcceptsOnlyTableRows) {
    EXPECT_TRUE(VSkillData::IsSkill(0));
    EXPECT_TRUE(VSkillData::IsSkill(53));
    EXPECT_FALSE(VSkillData::IsSkill(54));
    EXPECT_FALSE(VSkillData::IsSkill(255));
    EXPECT_FALSE(VSkillData::IsSkill(-1));
}

}  // namespace

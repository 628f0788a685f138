/*
 * Tests a save record for values the game could not use, such as numbers that later index its
 * tables. It only reads the record, and one failing group refuses the whole of it.
 */
#include "save/RecordRanges.h"

#include <algorithm>
#include <iterator>

#include "data/StoryWords.h"
#include "data/VGoodsData.h"
#include "data/VLevel.h"
#include "data/VPlayer.h"
#include "data/VSkillData.h"

namespace {

constexpr int kWeaponClasses = 17;  // rows of VSkillData::WeaponBaseSkill
constexpr int kForgedLevels = 50;   // rows of VLevel::WeaponLevel

bool isSkillOrNone(int skill) {
    return skill == VPlayer::NoSkill || VSkillData::IsSkill(skill);
}

// Codes whose name suffix exists: none, one per code 24..36, or form x 256 + grade.
bool isForgingCode(int code) {
    // Codes 0..23 are accepted but add no suffix. The upper limit keeps code / 256 at 6 or less,
    // so the highest form suffix is 5 * 4 + 3 = 23.
    return (code >= 0 && code <= 36) || (code >= 256 && code < 7 * 256);
}

bool playerInRange(const SaveRecord& r) {
    // Sex is the first entry of RecordMembers, so it stands at the start of the members.
    const int sex = r[RecordPos::Members];
    const int role = r[RecordPos::Roleno];
    return (sex == 0 || sex == 1) && r[RecordPos::pWUXING] >= 1 && r[RecordPos::Appearance] >= 0 &&
           std::find(std::begin(VLevel::RoleSet), std::end(VLevel::RoleSet), role) !=
               std::end(VLevel::RoleSet);
}

bool skillsInRange(const SaveRecord& r) {
    for (int k = 0; k < 8; ++k)
        if (!isSkillOrNone(r[RecordPos::UsedSkills + k])) return false;
    // A slot takes five values in the record, the skill number first.
    for (int s = 0; s < VPlayer::SkillSlots; ++s)
        if (!isSkillOrNone(r[RecordPos::Skills + 5 * s])) return false;
    return true;
}

bool goodsInRange(const SaveRecord& r) {
    for (int g = 0; g < VPlayer::GoodsSlots; ++g)
        if (!VGoodsData::IsGoods(r[RecordPos::Goods + 3 * g])) return false;
    return true;
}

bool forgingInRange(const SaveRecord& r) {
    const int* story = &r[RecordPos::SaveStory];
    const bool ordered = story[SaveWord::ForgingOrdered] == 1;
    const bool exists = story[SaveWord::ForgedExists] == 1;
    const int weaponClass = story[SaveWord::ForgingClass];
    // An order needs a valid class too, since the roll leaves ForgingClass untouched and the built
    // weapon takes it over.
    if ((ordered || exists) && (weaponClass < 0 || weaponClass >= kWeaponClasses)) return false;
    // An order rolls level and code afresh.
    if (!exists || ordered) return true;
    const int level = story[SaveWord::ForgedLevel];
    // The name is read from WeaponLevel[level - 1], so level 0 would fall before the table.
    return level >= 1 && level <= kForgedLevels && isForgingCode(story[SaveWord::ForgingCode]);
}

}  // namespace

bool IsRecordInRange(const SaveRecord& record) {
    return playerInRange(record) && skillsInRange(record) && goodsInRange(record) && forgingInRange(record);
}

/*
 * Puts skills into use by kind and fills the lists built from them. UsedSkills is the shared
 * state: UseSkill and UnUseSkill write it, and the two searches read it.
 */
#include <algorithm>
#include <iterator>

#include "data/VPlayer.h"
#include "data/VSkillData.h"

namespace {
bool isKind(int kind) {
    return kind >= 0 && kind <= VSkillData::KindSpell;
}
}  // namespace

void VPlayer::UseSkill(int skill, int kind) {
    if (!VSkillData::IsSpecialSkill(skill) || !isKind(kind)) return;
    UsedSkills[kind] = skill;
}

void VPlayer::UnUseSkill(int kind) {
    if (kind >= 0 && kind < static_cast<int>(std::size(UsedSkills))) UsedSkills[kind] = NoSkill;
}

void VPlayer::ClearShowList() {
    std::fill(std::begin(ShowList), std::end(ShowList), ShowListEntry::Cleared());
}

// Passing -1 starts at slot 0, and passing a slot number continues behind it. The result packs
// first slot and count: two hits starting at slot 3 give 3 * 256 + 2 = 770, and 0 means no hit.
int VPlayer::SearchSkillList(int after, int kind) {
    ClearShowList();
    int count = 0;
    for (int slot = std::max(0, after + 1); slot < SkillSlots; ++slot) {
        const int s = Skills[slot].skill;
        if (!VSkillData::IsSkill(s)) continue;
        const int sort = VSkillData::SkillSort[s];
        const bool special = VSkillData::IsSpecialSkill(s) &&
                             (sort == VSkillData::KindUnarmed || sort == VSkillData::KindWeapon);
        // Parry also lists special unarmed and weapon skills, though their own kind differs.
        if (sort != kind && !(kind == VSkillData::KindParry && special)) continue;
        ShowList[count++] = {slot, UsedSkills[kind] == s ? 1 : 0};
    }
    // The first listed slot stands in entry 0.
    return count == 0 ? 0 : ShowList[0].value * 256 + count;
}

int VPlayer::SearchSelfCultureSkills() {
    int count = 0;
    for (int kind : {VSkillData::KindUnarmed, VSkillData::KindWeapon, VSkillData::KindLightness}) {
        const int skill = UsedSkills[kind];
        const int level = GetSkillLevel(skill);
        // Entries from count on keep their old contents, so read only as many as the result says.
        if (skill != NoSkill && level > 0) LearnSkills[count++] = {skill, level};
    }
    return count;
}

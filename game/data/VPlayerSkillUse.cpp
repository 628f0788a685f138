#include <algorithm>
#include <iterator>

#include "data/VPlayer.h"
#include "data/VSkillData.h"

namespace {
constexpr int kLastBaseSkill = 9;

bool isKind(int kind) {
    return kind >= 0 && kind <= VSkillData::KindSpell;
}
}  // namespace

void VPlayer::UseSkill(int skill, int kind) {
    if (skill <= kLastBaseSkill || !VSkillData::IsSkill(skill) || !isKind(kind)) return;
    UsedSkills[kind] = skill;
}

void VPlayer::UnUseSkill(int kind) {
    if (kind >= 0 && kind < static_cast<int>(std::size(UsedSkills))) UsedSkills[kind] = NoSkill;
}

void VPlayer::ClearShowList() {
    std::fill(std::begin(ShowList), std::end(ShowList), ShowListEntry::Cleared());
}

int VPlayer::SearchSkillList(int after, int kind) {
    ClearShowList();
    int count = 0;
    int first = -1;
    for (int slot = std::max(0, after + 1); slot < SkillSlots; ++slot) {
        const int s = Skills[slot].skill;
        if (!VSkillData::IsSkill(s)) continue;
        const int sort = VSkillData::SkillSort[s];
        const bool special =
            s > kLastBaseSkill && (sort == VSkillData::KindUnarmed || sort == VSkillData::KindWeapon);
        if (sort != kind && !(kind == VSkillData::KindParry && special)) continue;
        if (first < 0) first = slot;
        ShowList[count++] = {slot, UsedSkills[kind] == s ? 1 : 0};
    }
    return count == 0 ? 0 : first * 256 + count;
}

int VPlayer::SearchSelfCultureSkills() {
    int count = 0;
    for (int kind : {VSkillData::KindUnarmed, VSkillData::KindWeapon, VSkillData::KindLightness}) {
        const int skill = UsedSkills[kind];
        const int level = GetSkillLevel(skill);
        if (skill != NoSkill && level > 0) LearnSkills[count++] = {skill, level};
    }
    return count;
}

/*
 * Finds, fills and prepares the player's skill slots. Both lookups search the whole array for the
 * skill before they take a free slot, so a skill already held is not entered twice.
 */
#include <algorithm>

#include "battle/VBattle.h"
#include "data/VPlayer.h"
#include "data/VSkillData.h"

int VPlayer::GetSkillPos(int skill) {
    if (!VSkillData::IsSkill(skill)) return 0;
    for (int slot = 0; slot < SkillSlots; ++slot) {
        if (Skills[slot].skill == skill) return slot;
    }
    for (int slot = 0; slot < SkillSlots; ++slot) {
        // Any number beyond the table marks a slot as free.
        if (Skills[slot].skill > VSkillData::Count - 1) {
            Skills[slot] = {skill, 0, 0, 0, 0};
            return slot;
        }
    }
    return -1;
}

int VPlayer::GetNewSkill(int skill) {
    if (!VSkillData::IsSkill(skill)) return -1;
    for (int slot = 0; slot < SkillSlots; ++slot) {
        if (Skills[slot].skill == skill) return slot;
    }
    for (int slot = 0; slot < SkillSlots; ++slot) {
        if (Skills[slot].skill == NoSkill) {
            Skills[slot] = {skill, 1, 0, 0, 0};
            UpdateSkillPoint(slot);
            return slot;
        }
    }
    return -1;
}

void VPlayer::UpdateSkillPoint(int slot) {
    if (!IsSkillSlot(slot)) return;
    SkillSlot& s = Skills[slot];
    // A loaded record can hold a comprehension of 0 or less.
    const int comprehension = std::max(1, GetWUXING());
    // The inner division drops its remainder before the factor 20 applies. Level 5 with
    // comprehension 20 gives 49 / 20 = 2, so 40 plus the roll; level 1 gives 9 / 20 = 0 and takes
    // the small-need branch, 10 plus the roll.
    const int need = 20 * ((s.level + 2) * (s.level + 2) / comprehension);
    s.need = need <= 8 ? 10 + VBattle::Random(16) : need + VBattle::Random(16);
    s.points = 0;
}

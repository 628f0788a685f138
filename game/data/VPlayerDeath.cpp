/*
 * Takes one level from each skill above 0, trims experience, potential and luck, and then calls
 * the death pages.
 */
#include "battle/VBattle.h"
#include "data/VPlayer.h"
#include "ui/VUI.h"

void VPlayer::Death() {
    for (SkillSlot& slot : Skills) {
        if (slot.skill == NoSkill || slot.level <= 0) continue;
        // A skill falling to level 0 frees its slot.
        if (--slot.level == 0) slot = SkillSlot::Empty();
    }
    if (Exp > 1000) Exp -= 100;
    if (SkillPoint > 1000) SkillPoint /= 2;
    Luck -= VBattle::Random(60);
    if (Luck < 0) Luck = 0;
    VUI::ShowPlayeDeath();
}

#include <cstdint>

#include "data/VPlayer.h"
#include "data/VSkillData.h"

namespace {
// The shared tail of a learning or practice step once the need is known:
// points beyond the need are cut to it first, so the level rises one step later.
enum class Progress { Continue, CutToNeed, LevelGained };

Progress settle(int slot) {
    SkillSlot& s = VPlayer::Skills[slot];
    if (s.need < 1) VPlayer::UpdateSkillPoint(slot);
    if (s.need < s.points) {
        s.points = s.need;
        return Progress::CutToNeed;
    }
    if (s.need == s.points) {
        ++s.level;
        s.points = 0;
        s.need = 0;  // rolled at the next step
        return Progress::LevelGained;
    }
    return Progress::Continue;
}
}  // namespace

int VPlayer::LearnSkill(int slot, int teacherLevel) {
    if (!IsSkillSlot(slot)) return -1;
    SkillSlot& s = Skills[slot];
    if (s.level >= teacherLevel) return 4;
    if (Exp < 4LL * s.level * s.level) return 1;
    switch (settle(slot)) {
        case Progress::CutToNeed:
            return 0;
        case Progress::LevelGained:
            return 5;
        case Progress::Continue:
            break;
    }
    if (SkillPoint < 1) return 2;
    const bool letters = s.skill == VSkillData::Letters;
    if (letters && Money <= 0) return 3;
    const int before = s.points;
    s.points += 4;
    if (s.points / 10 != before / 10) {
        --SkillPoint;
        if (letters) Money = Money > 10 ? Money - 10 : 0;
    }
    return 0;
}

int VPlayer::PracticeSkill(int slot) {
    if (!IsSkillSlot(slot)) return -1;
    SkillSlot& s = Skills[slot];
    if (!VSkillData::IsSkill(s.skill)) return -1;
    if (ValueHP != MaxHP) return 5;
    const int skillClass = VSkillData::SkillWeapon[s.skill];
    if (skillClass > 0 && skillClass != GetWeaponClass()) return 4;
    const int base = GetSkillLevel(GetPracticeBaseSkill(s.skill));
    if (base < s.level) return 1;
    const int inner = GetSkillLevel(UsedSkills[VSkillData::KindInner]) + GetSkillLevel(0) / 2;
    // Without any inner force there is nothing to divide by below.
    if (inner < s.level || inner < 1) return 2;
    // Wide arithmetic: the experience term of sect 8 can be large.
    const std::int64_t e = 10LL * inner + (Group == 8 ? Exp / 1000 : 0);
    const std::int64_t required = (s.level + 1LL) * (e * 1000 / inner) / 1000;
    if (MaxFP < required) return 3;
    switch (settle(slot)) {
        case Progress::CutToNeed:
            return 0;
        case Progress::LevelGained:
            return 6;
        case Progress::Continue:
            break;
    }
    ++s.points;
    return 0;
}

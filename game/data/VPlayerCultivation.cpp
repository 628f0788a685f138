/*
 * Runs the player's inner-force and magic cultivation and spends inner force on recovery. Both
 * cultivation steps fill the current pool to twice its maximum, then trade the whole pool for one
 * more point of maximum, until a ceiling set by skill levels is reached. LIAOSHANG raises the
 * wound cap ValueHP and XIQI raises life no further than that cap, so wounds have to be healed
 * before full life can return.
 */
#include <algorithm>

#include "data/VPlayer.h"
#include "data/VSkillData.h"

namespace {
int level(int skill) {
    return VPlayer::GetSkillLevel(skill);
}

int innerSkill() {
    return VPlayer::UsedSkills[VSkillData::KindInner];
}

int spellSkill() {
    return VPlayer::UsedSkills[VSkillData::KindSpell];
}

// Inner force usable for healing and breathing: the skill in use plus half the base.
int innerLevel() {
    return level(innerSkill()) + level(0) / 2;
}

bool noInnerSkill() {
    return !VSkillData::IsSkill(innerSkill()) || level(0) == 0;
}

constexpr const char* kChooseInnerSkill = "你必须选择你要用的内功心法.";
}  // namespace

int VPlayer::SitCrosslegged() {
    if (level(0) == 0) return 2;
    if (!VSkillData::IsSkill(innerSkill()) || level(innerSkill()) == 0) return 1;
    if (NowFP < 2 * MaxFP) {
        NowFP += 2;
        return 0;
    }
    // With the skill in use at 60, the base at 40 and Exp 5000, the ceiling is (60 + 20) * 10 + 5
    // = 805.
    if (MaxFP >= innerLevel() * 10 + Exp / 1000) {
        NowFP = MaxFP;
        return 3;
    }
    NowFP = 0;
    ++MaxFP;
    return 0;
}

int VPlayer::MingSi() {
    if (level(4) == 0) return 2;
    if (level(spellSkill()) == 0) return 1;
    if (NowMP < 2 * MaxMP) {
        NowMP += 3;
        return 0;
    }
    const int ceiling = (level(spellSkill()) + level(4) / 2) * 10 + (Group == 8 ? Exp / 1000 : 0);
    if (MaxMP >= ceiling) {
        NowMP = MaxMP;
        return 3;
    }
    NowMP = 0;
    ++MaxMP;
    return 0;
}

std::string VPlayer::LIAOSHANG() {
    if (noInnerSkill()) return kChooseInnerSkill;
    if (MaxHP == ValueHP) return "你并没有受伤.";
    const int e = innerLevel();
    if (e <= 44) return "你运功良久,一抖衣袖,长叹一声站起身来.";
    // The zero test must come first because ValueHP is the divisor. The division drops fractions:
    // of MaxHP 100, a cap of 20 gives 5 and is refused, while 21 gives 4 and can be healed.
    if (ValueHP <= 0 || MaxHP / ValueHP >= 5) return "你已经受伤过重,只怕一运真气就会有生命危险.";
    if (MaxFP < 150 || NowFP < 150) return "你的真气不够,还不能用来疗伤.";
    NowFP -= 50;
    ValueHP = std::min(MaxHP, ValueHP + 2 * e / 3);
    if (ValueHP == MaxHP) return "你经过运功疗伤,感觉到所有的伤都好了.";
    return "你摧动真气,脸上一阵红一阵白,哇的一声吐出一口淤血,脸色看起来好多了.";
}

std::string VPlayer::XIQI() {
    if (noInnerSkill()) return kChooseInnerSkill;
    if (NowHP >= ValueHP) {
        NowHP = ValueHP;
        return "你现在体力充沛.";
    }
    if (MaxFP < 50 || NowFP < 50) return "你的内力不够.";
    // Two points of force buy one of life: with 40 life missing and 60 force left, 60 are spent
    // and 30 life return.
    const int spend = std::min(2 * (ValueHP - NowHP), NowFP);
    NowFP -= spend;
    NowHP = std::min(ValueHP, NowHP + spend / 2);
    return "你深深吸了几口气,脸色看起来好多了.";
}

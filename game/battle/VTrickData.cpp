// Performing a special move: the cost, the requirements, the effect, the pay.
#include "battle/VTrickData.h"

#include <algorithm>
#include <functional>

#include "battle/VBattle.h"
#include "data/VSkillData.h"

namespace {

using W = BattlePlayer;

constexpr int kInnerSlot = 3;
constexpr int kHit = 0, kAttack = 1, kProtection = 6;

// The effect of one move for the acting side a; "" when done.
using Effect = std::function<std::string(int a, int level)>;

// A timed state on the actor with a trick text; refused while it is still on.
std::string StateMove(int a, int state, int value, int actions, int text, int endText = -1) {
    if (!VBattle::SetState(a, state, value, -1, -1, endText, actions)) return VTrickData::frequency;
    VBattle::SetAttackScript(1, text, 1);
    return "";
}

struct Row {
    int skill, slot, least;
    Effect effect;
};

// The moves built so far, by number; the others are refused.
const Row* FindRow(int trick) {
    static const Row rows[] = {
        {25, kInnerSlot, 90,
         [](int a, int e) { return StateMove(a, kAttack, 21 + VBattle::Random((e - 90) / 3), 10, 12); }},
        {25, kInnerSlot, 120,
         [](int a, int e) { return StateMove(a, kHit, 14 + VBattle::Random((e - 120) / 4), 10, 13); }},
        {36, kInnerSlot, 90,
         [](int a, int e) { return StateMove(a, kProtection, (e - 90) / 3 + 40, 6, 43, 44); }},
    };
    const int first = 1;
    const int i = trick - first;
    return i >= 0 && i < static_cast<int>(std::size(rows)) ? &rows[i] : nullptr;
}

}  // namespace

const std::string VTrickData::TricksName[Count] = {
    "流星飞掷",   "雷动九天", "红莲出世",   "冰心决",     "雪花六出",   "神倒鬼跌", "三花",   "落英缤纷",
    "柳浪闻莺",   "变熊术",   "猛虎啸",     "闪光弹",     "雷火弹",     "掌心雷",   "连珠雷", "火焰弹",
    "烈焰球",     "三味火",   "火风暴",     "寒冰弹",     "雾棱镖",     "冰凌剑",   "暴风雪", "化掌为刀",
    "八卦刀影掌", "忍术烟幕", "忍法影分身", "旋风三连斩", "迎风一刀斩", "震字决",   "挤字决", "乱环决",
    "阴阳决",     "缠绵决",   "连字决",     "三环套月",   "八阵刀影掌", "飞鹰召唤", "变鹰术",
};

const int VTrickData::UsePoint[Count] = {
    200, 75, 75, 80, 180, 160, 100, 175, 160, 80,  165, 20,  30,  50, 80,  20,  30,  100, 80,  20,
    30,  60, 90, 80, 150, 100, 190, 180, 100, 150, 150, 120, 160, 70, 110, 180, 200, 180, 160,
};

const std::string VTrickData::frequency = "你使用绝招太快了";

std::string VTrickData::NotEnoughLevel(int skill) {
    if (skill < 0 || skill >= VSkillData::Count) return "你的武功修为不够";
    return "你的" + VSkillData::SkillName[skill] + "修为不够";
}

std::string VTrickData::DoTrick(int trick) {
    if (trick < 0 || trick >= Count) return NotEnoughLevel(-1);
    const int a = VBattle::CurrentPlayer;
    VBattle::SetTrickID(trick);
    const bool spell = trick >= FirstSpell && trick <= LastSpell;
    const int payWord = spell ? W::Magic : W::Force;
    if (VBattle::Players[a][payWord] < UsePoint[trick]) return spell ? "你的法力不足" : "你的内力不足";
    const Row* row = FindRow(trick);
    if (!row) return NotEnoughLevel(-1);
    const int level = GetSkillLevel(a, row->slot, row->skill);
    if (level < row->least) return NotEnoughLevel(row->skill);
    const std::string refusal = row->effect(a, level);
    if (!refusal.empty()) return refusal;
    if (spell) {
        VBattle::UseMP(a, UsePoint[trick]);
    } else {
        VBattle::UseFP(a, UsePoint[trick]);
    }
    return "";
}

// Queued positive, so it applies at once and replaces the delayed inner
// force of the move's blows.
void VBattle::UseFP(int side, int amount) {
    SetValue(side, W::Force, std::max(PendingOrRecord(side, W::Force) - amount, 0));
}

void VBattle::UseMP(int side, int amount) {
    SetValue(side, W::Magic, std::max(PendingOrRecord(side, W::Magic) - amount, 0));
}

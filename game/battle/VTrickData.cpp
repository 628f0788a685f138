// The special moves' names and costs, and performing one: the cost, the
// requirements, the effect, the pay.
#include "battle/VTrickData.h"

#include <algorithm>

#include "battle/TrickTable.h"
#include "battle/VBattle.h"
#include "data/VSkillData.h"

namespace {

using W = BattlePlayer;

// Decides which store pays: magic for a spell, inner force for any other move.
bool IsSpell(int trick) {
    return trick >= VTrickData::FirstSpell && trick <= VTrickData::LastSpell;
}

}  // namespace

const std::string VTrickData::TricksName[Count] = {
    "流星飞掷",   "雷动九天", "红莲出世",   "冰心决",     "雪花六出",   "神倒鬼跌", "三花",   "落英缤纷",
    "柳浪闻莺",   "变熊术",   "猛虎啸",     "闪光弹",     "雷火弹",     "掌心雷",   "连珠雷", "火焰弹",
    "烈焰球",     "三味火",   "火风暴",     "寒冰弹",     "雾棱镖",     "冰凌剑",   "暴风雪", "化掌为刀",
    "八卦刀影掌", "忍术烟幕", "忍法影分身", "旋风三连斩", "迎风一刀斩", "震字决",   "挤字决", "乱环决",
    "阴阳决",     "缠绵决",   "连字决",     "三环套月",   "八阵刀影掌", "飞鹰召唤", "变鹰术",
};

// Shares its index with TricksName: move 0 costs 200 force and spell 11 costs 20 magic.
const int VTrickData::UsePoint[Count] = {
    200, 75, 75, 80, 180, 160, 100, 175, 160, 80,  165, 20,  30,  50, 80,  20,  30,  100, 80,  20,
    30,  60, 90, 80, 150, 100, 190, 180, 100, 150, 150, 120, 160, 70, 110, 180, 200, 180, 160,
};

const std::string VTrickData::frequency = "你使用绝招太快了";

std::string VTrickData::NotEnoughLevel(int skill) {
    // DoTrick passes -1 for an unknown move and so gets the general text.
    if (skill < 0 || skill >= VSkillData::Count) return "你的武功修为不够";
    return "你的" + VSkillData::SkillName[skill] + "修为不够";
}

std::string VTrickData::DoTrick(int trick) {
    if (trick < 0 || trick >= Count) return NotEnoughLevel(-1);
    const int a = VBattle::CurrentPlayer;
    const int d = 1 - a;
    VBattle::SetTrickID(trick);
    const bool spell = IsSpell(trick);
    // Only checks that the cost can be met; a refusal here or further down returns before UseFP.
    // Having exactly the cost is enough.
    if (VBattle::Players[a][spell ? W::Magic : W::Force] < UsePoint[trick])
        return spell ? "你的法力不足" : "你的内力不足";
    int level = 0;
    const std::string refusal = trick::CheckNeeds(trick, a, level);
    if (!refusal.empty()) return refusal;
    // Spells leave here and pay inside MagicTricks, so the UseFP below is never reached for them.
    if (spell) return MagicTricks(a, d, trick);
    const std::string stopped = trick::RowOf(trick).effect(a, d, level);
    if (!stopped.empty()) return stopped;
    // Must follow the effect: SetValue overwrites a queued Force triple in place, so the blows'
    // own value would otherwise replace this one.
    VBattle::UseFP(a, UsePoint[trick]);
    return "";
}

// Queued positive, so it applies at once and replaces the delayed inner
// force of the move's blows.
void VBattle::UseFP(int side, int amount) {
    // With 300 force and a cost of 75 it queues 225. The result is held at 0, and a 0 counts as
    // delayed in the playback.
    SetValue(side, W::Force, std::max(PendingOrRecord(side, W::Force) - amount, 0));
}

void VBattle::UseMP(int side, int amount) {
    // Only queued: the record keeps its old magic until the round is played. Magic is never
    // delayed there, not even at 0.
    SetValue(side, W::Magic, std::max(PendingOrRecord(side, W::Magic) - amount, 0));
}

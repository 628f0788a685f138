/*
 * Runs the turns of both sides and decides whether the battle goes on. PlayerDo opens a round and
 * leaves it open for the player's choice, unless a stun spends the turn; RivalDo picks an action
 * and flushes it at once. Breathing changes the record and queues the same values, as does a
 * change of worn goods.
 */
#include <algorithm>

#include "battle/BUI.h"
#include "battle/VBattle.h"
#include "battle/VTrickData.h"
#include "data/VPlayer.h"

namespace {

using W = BattlePlayer;

constexpr int kStun = 4;
constexpr int kStunnedText = 99;
constexpr int kTrickChance = 30;
constexpr int kMaxEscapeChance = 90;
constexpr int kLeastBreathingForce = 50;

bool lifeAtLeast(int side, int least) {
    return VBattle::Players[side][W::Life] >= least;
}

}  // namespace

void VBattle::PlayerDo() {
    if (CurrentPlayer != Direction) return;
    BUI::scriptSequeceTime = 0;
    ResetRound();
    if (!IsStateActive(Direction, kStun)) return;
    SetAttackScript(1, kStunnedText, 1);
    // Only the text is queued; the flush ticks the stun and hands the turn over.
    Flush();
}

void VBattle::RivalDo() {
    const int side = CurrentPlayer;
    if (side == Direction || !lifeAtLeast(side, 1)) return;
    if (IsStateActive(side, kStun)) {
        SetAttackScript(1, kStunnedText, 1);
    } else {
        VTrickData::LoadTricks(side);
        // A count below 1 ends the condition below before Random is asked for an index.
        const int n = GetTricksCount(side);
        // Rolled whether or not there is a move to choose.
        const bool tryTrick = Probability(kTrickChance);
        // A refused move is not told; the person strikes instead.
        if (n < 1 || !tryTrick || !VTrickData::DoTrick(PlayersTricks[side][Random(n)]).empty())
            NormalAttack(false);
    }
    Flush();
    BUI::ShowBottomDialog("", 800);
}

std::string VBattle::XIQI() {
    if (VPlayer::UsedSkills[3] == 255 || VPlayer::GetSkillLevel(0) == 0) return "你必须选择你要用的内功心法.";
    BattlePlayer& p = Players[CurrentPlayer];
    // Life at or above the wound cap is set to the cap, and no force is spent.
    if (p[W::Life] >= p[W::WoundCap]) {
        p[W::Life] = p[W::WoundCap];
        return "你现在体力充沛.";
    }
    // The player's own force as it stood when the battle began.
    if (VPlayer::MaxFP < kLeastBreathingForce || VPlayer::NowFP < kLeastBreathingForce)
        return "你的内力不够.";
    // Two force buy one life, and no more is taken than the gap needs. With cap 100, life 70 and
    // force 50, all 50 are spent and life becomes 95.
    const int x = std::min(2 * (p[W::WoundCap] - p[W::Life]), p[W::Force]);
    p[W::Force] -= x;
    p[W::Life] = std::min(p[W::Life] + x / 2, p[W::WoundCap]);
    // Spending everything queues a 0, which the playback writes with a delay; the record already
    // holds it.
    SetValue(CurrentPlayer, W::Force, p[W::Force]);
    SetValue(CurrentPlayer, W::Life, p[W::Life]);
    return "你深深吸了几口气,脸色看起来好多了.";
}

bool VBattle::Escape() {
    return Probability(std::min(AgilityChance(CurrentPlayer, 1 - CurrentPlayer), kMaxEscapeChance));
}
// Returns 1 while the battle goes on and 0 once it is over. A spar ends when either side falls
// below half its maximum life: with 101 the limit is 50, and 50 still fights on.
int VBattle::CheckBattleResult() {
    if (ForceEnd == 1) return 0;
    if (IsChal == 1) {
        if (lifeAtLeast(0, Players[0][W::MaxLife] / 2) && lifeAtLeast(1, Players[1][W::MaxLife] / 2))
            return 1;
        // A spar reports while the screen is still shown.
        if (battleCallback) {
            // Taken out before the call, so a later check cannot report twice and a callback set
            // during the call is kept.
            ResultCallback cb = battleCallback;
            battleCallback = nullptr;
            cb(-1);
        }
        return 0;
    }
    return lifeAtLeast(0, 1) && lifeAtLeast(1, 1) ? 1 : 0;
}

void VBattle::UpdateUsedGoods() {
    if (IsBattleNow != 1) return;
    BattlePlayer& p = Players[Direction];
    for (int i = 0; i < VPlayer::BodySlots; ++i) {
        const int word = W::FirstGoods + i;
        // Unchanged slots queue nothing, which spares room in the message.
        if (p[word] == VPlayer::UsedGoods[i]) continue;
        p[word] = VPlayer::UsedGoods[i];
        SetValue(Direction, word, p[word]);
    }
}

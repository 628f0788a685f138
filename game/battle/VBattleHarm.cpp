/*
 * Turns damage into text numbers and, for spells, into a queued life. Harm texts follow the share
 * of maximum life a blow takes, status texts the life left after it. Both sides of that work from
 * pending values first, so the texts match what the action has queued so far.
 */
#include <algorithm>
#include <cstdlib>

#include "battle/VBattle.h"

namespace {

using W = BattlePlayer;

constexpr int kNoDamageText = 247;
constexpr int kHarmKind = 2;

// Percent of the maximum life that the damage takes, 0..100.
int harmPercent(int damage, int maxLife) {
    long long divisor = static_cast<long long>(maxLife) * 10;
    // Guards a maximum life of 0. Otherwise 30 damage out of 200 gives 30000 / 2000 = 15 percent.
    if (divisor == 0) divisor = 10;
    return static_cast<int>(std::clamp(static_cast<long long>(damage) * 1000 / divisor, 0LL, 100LL));
}

int unarmedHarm(int percent, int skill) {
    const int g = std::min(percent / 12, 6);
    if (skill == 44) return g + 12;
    if (VBattle::Probability(65)) return 7;
    // Folding 6 into 5 keeps the first two ranges apart: 0..5 and 6..11, followed by 12..18 and
    // 19..25.
    const int r = g == 6 ? 5 : g;
    switch (VBattle::Random(4)) {
        case 0:
            return r;
        case 1:
            return r + 6;
        case 2:
            return g + 12;
        default:
            return g + 19;
    }
}

// A step of the life left: life / (maximum / steps), the divisor at least 1.
int lifeStep(int life, int maxLife, int steps) {
    // The rounded divisor can yield more than steps: 95 of 95 in 10 steps is 95 / 9 = 10. Callers
    // therefore clamp the result.
    return life / std::max(maxLife / steps, 1);
}

}  // namespace

int VBattle::PendingOrRecord(int side, int word) {
    const int pending = SearchSendingValue(side, word);
    return pending == NothingPending ? Players[side][word] : std::abs(pending);
}

int VBattle::LifeStatusText(bool armed, int life, int maxLife) {
    // Runs from 0 near full life to 9 near death: 45 of 100 is step 4, status 5, so text 42
    // unarmed or 52 armed.
    int status = std::clamp(9 - lifeStep(life, maxLife, 10), 0, 9);
    if (!armed) return 37 + status;
    if (status == 9 && Random(2) == 1) status = 10;
    return 47 + status;
}

int VBattle::GetHarmScript(int weaponClass, int damage, int maxLife, int skill) {
    const int percent = harmPercent(damage, maxLife);
    switch (weaponClass) {
        case 0:
            return unarmedHarm(percent, skill);
        case 1:
            return percent / 25 + 26;
        case 6:
            return percent / 25 + (Probability(85) ? 30 : 26);
        case 7:
        case 9:
            return percent / 16;
        default:
            return 7;
    }
}

void VBattle::SetHarmScript(int weaponClass, int damage, int side, int skill) {
    if (damage < 1) {
        SetAttackScript(0, kNoDamageText, 1);
        return;
    }
    const int maxLife = Players[side][W::MaxLife];
    const int harm = GetHarmScript(weaponClass, damage, maxLife, skill);
    const int status = LifeStatusText(weaponClass != 0, PendingOrRecord(side, W::Life), maxLife);
    // Two numbers share one id: harm 28 with status 52 is 28 + 256 * 52 = 13340.
    SetHarmScript(kHarmKind, harm + 256 * status, 1);
}

void VBattle::SetMPHarm(int textBase, int steps, int damage, int side) {
    if (damage <= 0) {
        SetAttackScript(0, kNoDamageText, 1);
        return;
    }
    steps = std::max(steps, 1);
    const int life = std::max(PendingOrRecord(side, W::Life) - damage, 0);
    // Unlike SetHarmScript, which expects the new life to be queued already, this queues it
    // itself.
    SetValue(side, W::Life, -life);
    const int step = std::min(lifeStep(life, Players[side][W::MaxLife], steps), steps - 1);
    SetAttackScript(1, textBase + step, 1);
}

// Special moves that start timed states.
#include <algorithm>

#include "battle/TrickEffects.h"
#include "battle/TrickKit.h"

namespace trick {

namespace {

// One state on a side, then the move's text; refused while the state is on.
std::string OneState(int side, int state, int value, int actions, int endText, int text) {
    if (!Start(side, state, value, actions, endText)) return VTrickData::frequency;
    Text(text);
    return "";
}

// Two states on the actor; the first stays started when the second is refused.
std::string TwoStates(int a, int first, int v1, int second, int v2, int actions, int endText, int text) {
    if (!Start(a, first, v1, actions, endText)) return VTrickData::frequency;
    if (!Start(a, second, v2, actions)) return VTrickData::frequency;
    Text(text);
    return "";
}

}  // namespace

std::string Thunder(int a, int, int e) {
    return OneState(a, kAttack, 21 + VBattle::Random((e - 90) / 3), 10, kNone, 12);
}

std::string RedLotus(int a, int, int e) {
    return OneState(a, kHit, 14 + VBattle::Random((e - 120) / 4), 10, kNone, 13);
}

std::string IceHeart(int a, int, int e) {
    return OneState(a, kProtection, (e - 90) / 3 + 40, 6, 44, 43);
}

std::string ThreeFlowers(int a, int, int e) {
    return TwoStates(a, kAgility, (e - 90) / 5 + 20, kDodge, (e - 90) / 10 + 10, 8, 5, 4);
}

std::string BearForm(int a, int, int e) {
    return OneState(a, kProtection, e / 2, 8, 56, 55);
}

std::string PalmBlade(int a, int, int e) {
    // The palm skill gives a lighter edge than the blade-hand skill.
    const bool palm = VBattle::Players[a][W::SkillWord(0)] == 12;
    const int hit = (e - 90) / 10 + (palm ? 5 : 12);
    const int attack = palm ? (e - 90) / 2 + 10 : e - 80;
    return TwoStates(a, kHit, hit, kAttack, attack, 10, 1, 0);
}

std::string SmokeScreen(int a, int d, int) {
    // Told the same whether or not the hit state could be started.
    if (VBattle::Probability(ForceChance(a, d, 50, 99))) {
        Start(a, kHit, VBattle::Players[a][W::Agility], 10);
    } else {
        Text(20);
    }
    Text(19);
    return "";
}

std::string ShadowClone(int a, int, int) {
    const int value = std::clamp(VBattle::Players[a][W::SkillWord(3) + 1] / 3, 1, 80);
    Start(a, kNullify, value, 10, 18, 101);
    Text(17);
    return "";
}

std::string LinkedRings(int a, int, int) {
    // The dodge state is tried only while the hit state is still on.
    if (!Start(a, kHit, 10, 10, 27) && !Start(a, kDodge, 12 + VBattle::Random(3), 10))
        return VTrickData::frequency;
    Text(26);
    return "";
}

std::string HawkCall(int a, int d, int) {
    const int perTick = VBattle::Random(Level(a, 3, 45));
    if (!Start(d, kLifeLoss, perTick, 12, kNone, 96)) return VTrickData::frequency;
    Text(95);
    return "";
}

std::string HawkForm(int a, int, int) {
    return OneState(a, kAgility, 20, 12, 53, 52);
}

}  // namespace trick

#pragma once

// The pieces that special moves and spells are built from: narration, stuns,
// capped chances and blows with overrides.
#include <algorithm>
#include <string>

#include "battle/VBattle.h"
#include "battle/VTrickData.h"

namespace trick {

using W = BattlePlayer;

constexpr int kHit = 0, kAttack = 1, kAgility = 2, kDodge = 3, kStun = 4, kNullify = 5, kProtection = 6,
              kLifeLoss = 7;
constexpr int kNone = -1;
constexpr int kStunnedText = 99;
constexpr int kNoDamageText = 247;

// A special-move text.
inline void Text(int n) {
    VBattle::SetAttackScript(1, n, 1);
}

// A stun of some actions; a side already stunned stays as it is.
inline void Stun(int side, int actions) {
    VBattle::SetState(side, kStun, -1, -1, kStunnedText, kNone, actions);
}

// A timed state with no text at its ticks; false while it is still on.
inline bool Start(int side, int state, int value, int actions, int endText = kNone, int text = kNone) {
    return VBattle::SetState(side, state, value, -1, text, endText, actions);
}

// A chance of x percent held at m; a negative x still leaves 1.
inline int Capped(int x, int m) {
    return x < 0 ? 1 : std::min(x, m);
}

inline int Force(int side) {
    return VBattle::Players[side][W::Force];
}

// The chance of the moves that pit both inner forces against each other.
inline int ForceChance(int a, int d, int add, int cap) {
    return Capped((Force(a) - Force(d)) / 20 + add, cap);
}

inline int Level(int side, int slot, int skill) {
    return VTrickData::GetSkillLevel(side, slot, skill);
}

// One blow with the overrides {move, extra damage, extra critical, weapon}.
inline int Blow(int move, int damage, int critical, int weapon) {
    VBattle::SetExAttackParam(move, damage, critical, weapon);
    return VBattle::NormalAttack(true);
}

// With the chance, a stun of 1 + a draw below spread actions, told after it.
inline void MaybeStun(int chance, int side, int spread, int hitText, int missText) {
    if (VBattle::Probability(chance)) {
        Stun(side, 1 + VBattle::Random(spread));
        Text(hitText);
    } else {
        Text(missText);
    }
}

}  // namespace trick

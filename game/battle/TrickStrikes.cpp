// Special moves whose chance stuns, disarms, or takes life or inner force
// without a blow.
#include <algorithm>

#include "battle/TrickEffects.h"
#include "battle/TrickKit.h"

namespace trick {

namespace {

// The chance and its two outcomes as narration and stuns.
void StunOrNot(int chance, int stunned, int actions, int hitText, int missText) {
    // The text is told before the stun is set, the reverse of MaybeStun, and the stun has a fixed
    // length.
    if (VBattle::Probability(chance)) {
        Text(hitText);
        Stun(stunned, actions);
    } else {
        Text(missText);
    }
}

}  // namespace

std::string MeteorThrow(int a, int d, int) {
    Text(14);
    // The thrown weapon is gone whatever it meets.
    VBattle::SetValue(a, W::Weapon, VBattle::DestroyGoods);
    // Level 120 gives 20 percent; the cap of 40 is reached at level 240.
    if (VBattle::Probability(Capped(Level(a, 1, 23) / 6, 40))) {
        VBattle::SetValue(d, W::Life, 0);
        // The wound cap is the ceiling life recovers to, so it goes to 0 along with life.
        VBattle::SetValue(d, W::WoundCap, 0);
        Text(15);
    } else {
        Text(16);
    }
    return "";
}

std::string Tumble(int a, int d, int) {
    Text(46);
    // No cap is applied here: level 90 gives 18 percent.
    StunOrNot(Level(a, 0, 39) / 5, d, 4, 47, 48);
    return "";
}

std::string FallingPetals(int a, int d, int) {
    Text(4);
    const int chance = Capped(Level(a, 1, 17) / 3, 80);
    // With no weapon to knock away, the same chance decides a stun instead; in both branches a
    // failure stuns the user, for 3 actions here and 4 against an armed side.
    if (VBattle::Players[d][W::Weapon] == 0) {
        if (VBattle::Probability(chance)) {
            Text(10);
            Stun(d, 4);
        } else {
            Text(11);
            Stun(a, 3);
        }
    } else if (VBattle::Probability(chance)) {
        VBattle::SetValue(d, W::Weapon, VBattle::DestroyGoods);
        Text(8);
    } else {
        Text(9);
        Stun(a, 4);
    }
    return "";
}

std::string TigerRoar(int a, int d, int) {
    Text(49);
    StunOrNot(ForceChance(a, d, 50, 90), d, 8, 50, 51);
    return "";
}

std::string Shake(int a, int d, int) {
    Text(39);
    const int chance = ForceChance(a, d, 70, 90);
    // Drawn before the chance is tested, so the dice advance equally on a hit or a miss; a force
    // of 500 gives 10 to 109.
    const int x = 10 + VBattle::Random(Force(a) / 5);
    if (VBattle::Probability(chance)) {
        const BattlePlayer& def = VBattle::Players[d];
        VBattle::SetValue(d, W::Life, -std::max(def[W::Life] - x, 0));
        // Floored at 0: a cap of 30 less 45 becomes 0.
        VBattle::SetValue(d, W::WoundCap, std::max(def[W::WoundCap] - x, 0));
        Text(40);
    } else if (VBattle::Probability(10)) {
        Text(42);
    } else {
        Text(41);
        Stun(a, 4);
    }
    return "";
}

std::string Squeeze(int a, int d, int) {
    Text(29);
    const int chance = ForceChance(a, d, 70, 95);
    // A force of 500 gives 10 to 59, the amount the target loses on success.
    const int x = 10 + VBattle::Random(Force(a) / 10);
    if (VBattle::Probability(chance)) {
        VBattle::UseFP(d, x);
        Text(30);
    } else if (VBattle::Probability(10)) {
        Text(32);
    } else {
        Text(31);
        // The user pays half of the same draw: 40 costs 20.
        VBattle::UseFP(a, x / 2);
    }
    return "";
}

std::string TangledRings(int a, int d, int) {
    Text(33);
    // Level 150 gives 50 percent, and the stun lasts 1 to 12 actions.
    MaybeStun(Capped(Level(a, 0, 31) / 3, 95), d, 12, 34, 35);
    return "";
}

std::string Entangle(int a, int d, int) {
    Text(23);
    // Level 120 gives 40 percent, with a stun of 1 to 7 actions.
    MaybeStun(Capped(Level(a, 1, 30) / 3, 90), d, 7, 24, 25);
    return "";
}

}  // namespace trick

// The spells: their hit chance, their damage and what each cast does.
#include <algorithm>

#include "battle/TrickKit.h"

namespace {

using namespace trick;

constexpr int kMagicAdded = W::PullMagic;
constexpr int kThunder = 85, kThunderSteps = 7;
constexpr int kFire = 58, kFireSteps = 6;
constexpr int kIce = 72, kIceSteps = 5;

// One spell cast by a against d at level l.
struct Cast {
    int a, d, l;
    bool Hits() const { return VBattle::Probability(VTrickData::CalmzMagic(a, d, l)); }
    // Integer halving: a chance of 45 becomes 22, and the least chance of 1 becomes 0.
    bool HitsHalf() const { return VBattle::Probability(VTrickData::CalmzMagic(a, d, l) / 2); }
    int Damage(int divisor) const { return VTrickData::CalhmMagic(a, d, divisor, l); }
    // The stronger the other side's inner force, the likelier a miss turns on the caster.
    bool Backlash(int divisor) const {
        // Forces of 900 against 500 give 20 percent with a divisor of 20, but only 4 with 100.
        return VBattle::Probability(std::min((Force(d) - Force(a)) / divisor, 90));
    }
    void SpendAdded(int times) const { VBattle::UseMP(a, times * VBattle::Players[a][kMagicAdded]); }
};

// A thunder or ice bolt: a hit harms d, a miss may turn a share of a fresh
// damage back on the caster, else it is told as a miss.
struct Bolt {
    int base, steps, divisor, backlash, share, backlashText, missKind, missText;
};

// True only when the target was hit; callers rely on this to keep their stun off misses and
// backlashes.
bool Strike(const Cast& c, const Bolt& b) {
    if (c.Hits()) {
        VBattle::SetMPHarm(b.base, b.steps, c.Damage(b.divisor), c.d);
        return true;
    }
    if (c.Backlash(b.backlash)) {
        // The damage is drawn anew and still reckoned with the target's protection, not the
        // caster's; a draw of 60 with a share of 3 costs the caster 20.
        VBattle::SetMPHarm(b.base, b.steps, c.Damage(b.divisor) / b.share, c.a);
        Text(b.backlashText);
    } else {
        VBattle::SetAttackScript(b.missKind, b.missText, 1);
    }
    return false;
}

// A fire cast: no backlash.
int Flame(const Cast& c, int divisor) {
    if (!c.Hits()) {
        Text(64);
        // Zero can only mean a miss, because CalhmMagic never returns less than 10.
        return 0;
    }
    const int damage = c.Damage(divisor);
    VBattle::SetMPHarm(kFire, kFireSteps, damage, c.d);
    return damage;
}

void ThunderChain(const Cast& c) {
    // All three casts are paid for up front, whether they land or not.
    c.SpendAdded(3);
    // Each landed cast queues the running total, so later casts hit harder.
    int total = 0;
    for (int divisor : {8, 8, 10}) {
        Text(93);
        if (c.Hits()) {
            // Hits of 40, 50 and 30 are queued as 40, 90 and 120, which makes 250 in all.
            total += c.Damage(divisor);
            VBattle::SetMPHarm(kThunder, kThunderSteps, total, c.d);
        } else if (c.Backlash(20)) {
            // The backlash is a tenth of the running total, with no fresh draw, so it is 0 until a
            // cast has landed.
            VBattle::SetMPHarm(kThunder, kThunderSteps, total / 10, c.a);
            Text(94);
        } else {
            VBattle::SetAttackScript(0, kNoDamageText, 1);
        }
    }
}

void Blizzard(const Cast& c) {
    c.SpendAdded(3);
    int landed = 0;
    for (int i = 0; i < 3; ++i) {
        Text(79);
        if (c.Hits()) {
            // Overwritten by each hit, not summed as in ThunderChain; a later backlash takes a
            // fifth of the latest hit.
            landed = c.Damage(8);
            VBattle::SetMPHarm(kIce, kIceSteps, landed, c.d);
            Stun(c.d, 3);
            Text(80);
        } else if (c.Backlash(20)) {
            VBattle::SetMPHarm(kIce, kIceSteps, landed / 5, c.a);
            Text(77);
        } else {
            Text(78);
        }
    }
}

constexpr Bolt kFlash{kThunder, kThunderSteps, 10, 100, 3, 83, 0, kNoDamageText};
constexpr Bolt kThunderFire{kThunder, kThunderSteps, 8, 100, 4, 92, 0, kNoDamageText};
constexpr Bolt kPalmThunder{kThunder, kThunderSteps, 6, 20, 5, 94, 0, kNoDamageText};
constexpr Bolt kIceBall{kIce, kIceSteps, 12, 20, 5, 70, 1, 78};
constexpr Bolt kMistDart{kIce, kIceSteps, 8, 20, 5, 77, 1, 78};

void Flash(const Cast& c) {
    Text(82);
    c.SpendAdded(1);
    Strike(c, kFlash);
}

void ThunderFire(const Cast& c) {
    c.SpendAdded(1);
    Text(84);
    Strike(c, kThunderFire);
}

void PalmThunder(const Cast& c) {
    c.SpendAdded(1);
    Text(93);
    // The stun chance is drawn only after a hit, so a miss uses one draw fewer from the dice.
    if (Strike(c, kPalmThunder) && VBattle::Probability(10)) Stun(c.d, 6);
}

void FlameBolt(const Cast& c) {
    c.SpendAdded(1);
    Text(57);
    const int damage = Flame(c, 11);
    if (damage > 0 && VBattle::Probability(10)) {
        Text(97);
        // A hit of 85 burns for 8 a tick over 8 actions; as a hit is at least 10, the value is at
        // least 1.
        Start(c.d, kLifeLoss, damage / 10, 8, kNone, 98);
    }
}

void FlameSphere(const Cast& c) {
    c.SpendAdded(1);
    Text(65);
    Flame(c, 7);
}

// Burns away everything the other side wears.
void TripleFire(const Cast& c) {
    c.SpendAdded(1);
    Text(66);
    if (!c.HitsHalf()) {
        Text(68);
        return;
    }
    Text(67);
    // The range runs through word 29, so the weapon burns with the worn goods; empty slots are
    // skipped.
    for (int w = W::FirstGoods; w <= W::LastGoods; ++w)
        if (VBattle::Players[c.d][w] != 0) VBattle::SetValue(c.d, w, VBattle::DestroyGoods);
}

void FireStorm(const Cast& c) {
    c.SpendAdded(3);
    // Each flame rolls its own hit and damage, and nothing carries over between them.
    for (int i = 0; i < 3; ++i) {
        Text(65);
        Flame(c, 7);
    }
}

void IceBall(const Cast& c) {
    c.SpendAdded(1);
    Text(69);
    if (Strike(c, kIceBall) && VBattle::Probability(20)) Stun(c.d, 4);
}

void MistDart(const Cast& c) {
    c.SpendAdded(1);
    Text(71);
    Strike(c, kMistDart);
}

// The one spell that spends no magic added.
void IceSword(const Cast& c) {
    Text(79);
    if (c.HitsHalf()) {
        Text(80);
        Stun(c.d, 6);
    } else {
        Text(81);
    }
}

using SpellEffect = void (*)(const Cast&);
// Indexed by spell number less FirstSpell, so the order must follow the spell numbers and agree
// with the ranges in SpellSkill.
constexpr SpellEffect kSpells[] = {Flash,      ThunderFire, PalmThunder, ThunderChain, FlameBolt, FlameSphere,
                                   TripleFire, FireStorm,   IceBall,     MistDart,     IceSword,  Blizzard};

// The spell skill of a spell: thunder, fire or ice.
int SpellSkill(int spell) {
    // The ranges match the slot 6 needs of rows 11 to 22 in the move table.
    return spell <= 14 ? 52 : spell <= 18 ? 50 : 51;
}

}  // namespace

std::string VTrickData::MagicTricks(int caster, int target, int spell) {
    // Keeps the index into kSpells within bounds, and refuses before any magic is spent.
    if (spell < FirstSpell || spell > LastSpell) return NotEnoughLevel(-1);
    // The spell's own skill and skill 49 count equally: 120 and 80 make a cast level of 100.
    const int level = (GetSkillLevel(caster, 6, SpellSkill(spell)) + GetSkillLevel(caster, 5, 49)) / 2;
    kSpells[spell - FirstSpell](Cast{caster, target, level});
    // This cost comes on top of what the effect spent through SpendAdded, and is due on a miss
    // too.
    VBattle::UseMP(caster, UsePoint[spell]);
    return "";
}

int VTrickData::CalmzMagic(int caster, int target, int level) {
    // An active nullify state on the target bypasses the cap of 80; the halved chance of HitsHalf
    // is then 50.
    if (VBattle::IsStateActive(target, kNullify)) return 100;
    const BattlePlayer& a = VBattle::Players[caster];
    const BattlePlayer& d = VBattle::Players[target];
    // With equal agility and experience, cast level 60 against combat level 80 gives 90 - 80 + 50
    // = 60 percent.
    const int g = a[W::Agility] + VBattle::sqrt(a[W::Exp] / 100) + level * 3 / 2 - d[W::Agility] -
                  VBattle::sqrt(d[W::Exp] / 100) - d[W::Level] + 50;
    return g <= 0 ? 1 : std::min(g, 80);
}

int VTrickData::CalhmMagic(int caster, int target, int divisor, int level) {
    divisor = std::max(divisor, 1);
    const BattlePlayer& a = VBattle::Players[caster];
    // Added magic 20, magic 400, level 100, divisor 8 and protection 45 give 20 + 50 + 125 - 45 =
    // 150, from which the next step draws 75 to 149.
    const int c = std::max(
        a[kMagicAdded] + a[W::Magic] / divisor + level * 10 / divisor - VBattle::GetBaseProtect(target), 1);
    const int r = c / 2 + VBattle::Random(c / 2);
    // Results below 10 are replaced by a draw from 10 to 19, so strong protection never brings a
    // hit down to nothing.
    return r <= 9 ? 10 + VBattle::Random(10) : r;
}

/*
 * Resolves one blow from the hit roll to the queued loss of life. NormalAttack picks a move for
 * both sides, rolls the hit, lets Avoided try dodge, parry and the nullify state, and then has
 * BlowDamage work out damage and wound. Losses are queued with SetValue, not written to Players,
 * so several blows in one action build on each other through the pending values. The moves must be
 * chosen first, because the hit, parry and damage formulas read their columns from PlayersMoves.
 */
#include <algorithm>

#include "battle/BattleGoods.h"
#include "battle/VBattle.h"
#include "data/VSkillData.h"

namespace {

using W = BattlePlayer;

constexpr int kAgilityState = 2;
constexpr int kStunState = 4;
constexpr int kNullifyState = 5;
constexpr int kParryChance = 65;
constexpr int kMoveNumber = 8;

// Move columns: 1 defence factor, 3 critical, 4 hit, 5 parry (signed), 6 wound, 7 damage.
int column(int side, int c) {
    return VBattle::PlayersMoves[side][c];
}
int signedColumn(int side, int c) {
    return battle::Signed8(column(side, c));
}

void queueMoveText(int side) {
    VBattle::SetAttackScript(0, VBattle::PlayersMoves[side][kMoveNumber], 1);
}

// The attacker holds the override weapon for the blow and gets its own back
// on every way out.
class HeldWeapon {
  public:
    // real_ is read in the initialiser, before the body overwrites the weapon. Calling PutBack
    // early is harmless, as the destructor then writes the same value again.
    HeldWeapon(int side, bool swap, int weapon) : side_(side), real_(VBattle::Players[side][W::Weapon]) {
        if (swap) VBattle::Players[side][W::Weapon] = weapon;
    }
    ~HeldWeapon() { PutBack(); }
    HeldWeapon(const HeldWeapon&) = delete;
    HeldWeapon& operator=(const HeldWeapon&) = delete;
    void PutBack() { VBattle::Players[side_][W::Weapon] = real_; }

  private:
    int side_;
    int real_;
};

}  // namespace

// A negative move or weapon leaves the attacker's own in place; damage and critical are plain
// additions. NormalAttack applies the four values only when called with withOverrides.
void VBattle::SetExAttackParam(int move, int damage, int critical, int weapon) {
    ExAttackParam[0] = move;
    ExAttackParam[1] = damage;
    ExAttackParam[2] = critical;
    ExAttackParam[3] = weapon;
}

int VBattle::NormalAttack(bool withOverrides) {
    const int a = CurrentPlayer;
    const int d = 1 - a;
    SetBodyPart(Random(16));
    // A queued life of 0 means that the defender already falls in this action, so no further blow
    // is told. With nothing queued the answer is NothingPending, which lets the blow go on.
    if (SearchSendingValue(d, W::Life) == 0) return 0;
    const bool stunned = IsStateActive(d, kStunState);
    const int baseHit = a == Direction ? 60 : 50;
    const int expTerm = std::clamp(ExperienceGap(a, d), -100, 100);
    // Has to precede ChooseMove and GetBaseMingZhong, so that the move and the hit chance are
    // those of the override weapon.
    HeldWeapon held(a, withOverrides && ExAttackParam[3] >= 0, ExAttackParam[3]);
    const int agilityTerm =
        Players[a][W::Agility] - Players[d][W::Agility] + ActiveStateValue(a, kAgilityState);
    int attackLevel[2];
    attackLevel[0] = ChooseMove(0);
    // The defender needs a move too: its parry column counts in Avoided, its defence column in
    // BlowDamage.
    attackLevel[1] = ChooseMove(1);
    const int overrideMove = ExAttackParam[0];
    if (withOverrides && overrideMove >= 0 && overrideMove < VSkillData::MoveCount) CopyMove(a, overrideMove);
    const bool armed = battle::GoodsRowOf(Players[a][W::Weapon]) != nullptr;

    // Each level is divided before the subtraction, so only full steps of five count: 15 against
    // 14 gives (3 - 2) * 12 = 12, but 14 against 10 gives 0.
    const int levelTerm = std::clamp((Players[a][W::Level] / 5 - Players[d][W::Level] / 5) * 12, -60, 60);
    int hit = GetBaseMingZhong(a) + levelTerm + signedColumn(a, 4) + agilityTerm + expTerm + baseHit;
    hit = stunned ? 100 : std::clamp(hit, 1, 99);
    if (!Probability(hit)) {
        queueMoveText(a);
        // The blow has already missed; this roll only decides whether it is told as a parry or a
        // dodge.
        if (Probability(kParryChance)) {
            QueueParryText(d);
        } else {
            QueueDodgeText(d);
        }
        return 0;
    }
    if (Avoided(a, d, stunned)) return 0;

    const int base = GetBaseAttack(a);
    // The base attack above still counts the override weapon. From here on the attacker's own
    // weapon is back, and QueueWound picks the harm text by it, while armed keeps the answer for
    // the weapon held during the blow.
    held.PutBack();
    const int damage = BlowDamage(a, d, base, armed, withOverrides, attackLevel[d]);
    return damage;
}

// The first defence that succeeds queues its texts and ends the blow. A stunned defender keeps
// dodge and parry at 0, which fail without a draw, but its nullify state is still tried.
bool VBattle::Avoided(int a, int d, bool stunned) {
    const BattlePlayer& def = Players[d];
    int dodge = 0;
    int parry = 0;
    if (!stunned) {
        const int lightness = def[W::SkillWord(VSkillData::KindLightness)];
        dodge = GetBaseDuoShan(d);
        if (lightness >= 1 && lightness <= 93)
            dodge += sqrt(def[W::SkillWord(VSkillData::KindLightness) + 1]);
        int guard = def[W::Strength] + signedColumn(d, 5);
        if (def[W::BaseWord(VSkillData::KindParry)] != 255)
            guard += def[W::BaseWord(VSkillData::KindParry) + 1] / 2;
        if (def[W::SkillWord(VSkillData::KindParry)] != 255)
            guard += def[W::SkillWord(VSkillData::KindParry) + 1];
        // Strength 25, base parry 40 and parry skill 60 with a neutral move give 25 + 20 + 60 =
        // 105, a chance of 10 percent.
        parry = sqrt(guard);
    }
    if (Probability(dodge)) {
        queueMoveText(a);
        QueueDodgeText(d);
        return true;
    }
    if (Probability(parry)) {
        queueMoveText(a);
        QueueParryText(d);
        return true;
    }
    if (IsStateActive(d, kNullifyState) && Probability(GetStateValue(d, kNullifyState, StateIndex::Value))) {
        queueMoveText(a);
        SetAttackScript(1, GetStateValue(d, kNullifyState, StateIndex::Text), 1);
        return true;
    }
    return false;
}

int VBattle::SpendForce(int side) {
    if (Players[side][W::Force] < 1) return 0;
    const int pending = PendingOrRecord(side, W::Force);
    // Starts from the pending force, so a second blow in the same action cannot spend the same
    // force twice. With 20 left and a pull power of 30, it adds 20 and queues 0.
    const int f = std::min(Players[side][W::PullPower], pending);
    // Told later, with the rest of the blow.
    SetValue(side, W::Force, -(pending - f));
    return f;
}

int VBattle::BlowDamage(int a, int d, int base, bool armed, bool withOverrides, int defenderLevel) {
    int wound = column(a, 6);
    int damage = base + column(a, 7);
    const int force = SpendForce(a);
    damage += armed ? force / 2 : force;
    if (withOverrides) damage += ExAttackParam[1];
    damage -= GetBaseProtect(d) + column(d, 1) * defenderLevel + Players[d][W::Force] / 10;
    if (damage < 0) damage = 1;
    // Small results are lifted: -5 becomes 1 and then 9, 7 becomes 15, while 8 stays 8.
    if (damage <= 7) damage += 8;
    const int critical = std::clamp(signedColumn(a, 3) + 10 + (withOverrides ? ExAttackParam[2] : 0), 1, 70);
    if (Probability(critical)) {
        damage += Random(Players[a][W::Strength]);
        if (!armed) wound = damage;
    }
    // Constitution takes a third off but deepens the wound: damage 30 drops to 20 and the wound
    // rises to at least 20. From 50 points on this is certain.
    if (Probability(2 * Players[d][W::Constitution])) {
        damage -= damage / 3;
        wound = std::max(wound, damage);
    }
    // Comes after the critical and constitution steps, so protection cancels the wounds they
    // caused too.
    if (Probability(GetEqpProtect(d))) wound = 0;
    wound = std::min(wound, damage);
    // Never less than half the base attack.
    const int half = base / 2;
    // A base of 40 with damage 20 or less gives 20..39. The wound was capped before this and does
    // not grow with the raised damage.
    if (half >= damage) damage = half + Random(half);
    if (SearchSendingValue(d, W::Life) == 0) return 0;
    queueMoveText(a);
    QueueWound(a, d, damage, wound);
    return damage;
}

void VBattle::QueueWound(int a, int d, int damage, int wound) {
    const BattlePlayer& att = Players[a];
    const int* weapon = battle::GoodsRowOf(att[W::Weapon]);
    const int skillKind = weapon ? VSkillData::KindWeapon : VSkillData::KindUnarmed;
    const int skill = att[W::SkillWord(skillKind)] == 255 ? 1 : att[W::SkillWord(skillKind)];
    const int maxLife = Players[d][W::MaxLife];
    const int harm = GetHarmScript(weapon ? weapon[1] : 0, damage, maxLife, skill);
    const int life = std::max(PendingOrRecord(d, W::Life) - damage, 0);
    const int cap = std::max(PendingOrRecord(d, W::WoundCap) - wound, 0);
    // Queued negated; PendingOrRecord takes the magnitude, so the next blow reads the right life.
    SetValue(d, W::Life, -life);
    SetValue(d, W::WoundCap, cap);
    SetHarmScript(2, harm + 256 * LifeStatusText(weapon != nullptr, life, maxLife), 1);
}

void VBattle::QueueDodgeText(int side) {
    const int lightness = Players[side][W::SkillWord(VSkillData::KindLightness)];
    if (lightness == 255) {
        SetAttackScript(0, 243 + Random(5), 1);
        return;
    }
    // The lightness move told stands for the defender's move from here on.
    SetAttackScript(
        0, SelectSkillMoves(side, lightness, Players[side][W::SkillWord(VSkillData::KindLightness) + 1]), 1);
}

void VBattle::QueueParryText(int side) {
    SetAttackScript(0, Players[side][W::Weapon] != 0 ? 248 + Random(4) : 252, 1);
}

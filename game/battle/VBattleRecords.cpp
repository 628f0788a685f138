/*
 * Fills the two battle records before a fight and answers values derived from them. Both loaders
 * clear the record, then copy the plain words, the worn goods, the skills in use and their base
 * skills. Each skill lies beside its level in a pair of words, and GetSkillLevel looks only at
 * those pairs. The combat level is computed from goods and pairs, so CalPlayerLevel has to run
 * after they are set.
 */
#include <algorithm>

#include "battle/BattleGoods.h"
#include "battle/VBattle.h"
#include "data/VGoodsData.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "data/VSkillData.h"

namespace {

using W = BattlePlayer;

constexpr int kLastSkillInRecord = 94;
constexpr int kLastPerformance = 5;
constexpr int kLastSect = 8;
constexpr int kMaxCombatLevel = 255;

void clearRecord(BattlePlayer& p) {
    std::fill(std::begin(p.word), std::end(p.word), 0);
    for (int k = 0; k < W::Slots; ++k) {
        // Zero is a skill number of its own, so a zeroed slot could stop pairLevel before it
        // reached the real pair of skill 0.
        p[W::SkillWord(k)] = p[W::BaseWord(k)] = SkillPair::Empty().skill;
        p[W::SkillWord(k) + 1] = p[W::BaseWord(k) + 1] = 0;
    }
}

void setPair(BattlePlayer& p, int word, int skill, int level) {
    p[word] = skill;
    p[word + 1] = level;
}

// The level of a pair's skill among the pairs from first on, 0 when absent.
int pairLevel(const BattlePlayer& p, int first, int skill) {
    for (int k = 0; k < W::Slots; ++k) {
        if (p[first + 2 * k] == skill) return p[first + 2 * k + 1];
    }
    return 0;
}

// Two levels of a skill in use plus one of its base skill: the heart of the combat level.
int usedAndBase(int side, int usedSkill, int baseSkill) {
    return 2 * VBattle::GetSkillLevel(side, usedSkill) + VBattle::GetSkillLevel(side, baseSkill);
}

// A combat level whose last digit is 3 or 4 (in fives) is raised to the next five.
int roundCombatLevel(int sum) {
    // A sum of 160 gives 13, which leaves 3 by five and becomes 15; a sum of 150 gives 12 and
    // stays. The clamp comes last, so a level raised to 260 still ends at 255.
    int h = sum / 12;
    if (h % 5 == 3 || h % 5 == 4) h = (h / 5 + 1) * 5;
    return std::clamp(h, 0, kMaxCombatLevel);
}

}  // namespace

int VBattle::LoadPlayerDatas() {
    LoadPlayerForBattle();
    LoadNPCForBattle(RivalNPC);
    // The rival's level is computed here, while LoadPlayerForBattle computes the player's itself.
    CalPlayerLevel(1);
    return 1;
}

void VBattle::LoadPlayerWords(BattlePlayer& p) {
    // Copied by position onto the record's first words, so the order here must match the word
    // numbers. LoadNPCWords fills the same places.
    const int words[] = {VPlayer::PullPower,  VPlayer::NowHP,       VPlayer::ValueHP,     VPlayer::MaxHP,
                         VPlayer::NowFP,      VPlayer::MaxFP,       VPlayer::NowMP,       VPlayer::MaxMP,
                         VPlayer::GetBILI(),  VPlayer::GetMINJIE(), VPlayer::GetWUXING(), VPlayer::GetGENGU(),
                         VPlayer::pMINGZHONG, VPlayer::pDUOSHAN};
    std::copy(std::begin(words), std::end(words), p.word);
    p[W::Sect] = VPlayer::Group;
    p[W::Money] = VPlayer::Money;
    p[W::Sex] = VPlayer::Sex;
    p[W::Age] = VPlayer::Time / 256;
}

void VBattle::LoadPlayerForBattle() {
    MyName = VPlayer::Name;
    BattlePlayer& p = Players[Direction];
    // Clearing also wipes the timed states left from an earlier battle, as they live in the same
    // record.
    clearRecord(p);
    LoadPlayerWords(p);
    std::copy(std::begin(VPlayer::UsedGoods), std::end(VPlayer::UsedGoods), p.word + W::FirstGoods);
    for (int k = 0; k < W::Slots; ++k) {
        const int skill = VPlayer::UsedSkills[k];
        setPair(p, W::SkillWord(k), skill, VPlayer::GetSkillLevel(skill));
    }
    setPair(p, W::BaseWord(0), 1, VPlayer::GetSkillLevel(1));
    const int weaponSkill = p[W::SkillWord(VSkillData::KindWeapon)];
    // Without a weapon skill in use, base slot 1 keeps the empty pair from clearRecord.
    if (VSkillData::IsSkill(weaponSkill)) {
        const int base = battle::WeaponBaseSkillOf(VSkillData::SkillWeapon[weaponSkill]);
        setPair(p, W::BaseWord(1), base, VPlayer::GetSkillLevel(base));
    }
    for (int k = 2; k < W::Slots; ++k) {
        const int base = VSkillData::BaseSkills[k];
        setPair(p, W::BaseWord(k), base, VPlayer::GetSkillLevel(base));
    }
    p[W::PullMagic] = VPlayer::PullMagic;
    p[W::Exp] = VPlayer::Exp;
    p[W::ExHP] = VPlayer::ExHP;
    // Last, because it reads the weapon and all the pairs set above.
    CalPlayerLevel(Direction);
}

void VBattle::LoadNPCWords(BattlePlayer& p, const NPCPropertyRow& row) {
    using R = NPCPropertyRow;
    // Force and its maximum are listed twice: the second two fill the places that hold magic in
    // the player's list, so a person starts with as much magic as force.
    const int from[] = {R::PullPower,     R::Life,         R::WoundCap, R::MaxLife,  R::Force,
                        R::MaxForce,      R::Force,        R::MaxForce, R::Strength, R::Agility,
                        R::Comprehension, R::Constitution, R::Hit,      R::Dodge};
    for (int w = 0; w < static_cast<int>(std::size(from)); ++w) p[w] = row[from[w]];
    const int sect = row[R::Sect];
    // A sect outside 0 to 8 is stored as 0.
    p[W::Sect] = sect >= 0 && sect <= kLastSect ? sect : 0;
    p[W::Exp] = row[R::Exp];
}

void VBattle::LoadNPCForBattle(int npc) {
    // For a number that is no person the record and the rival's name stay as they were.
    if (!VNPC::IsPerson(npc)) return;
    NPCproperty = &VNPCData::NPCMapProperty[npc];
    RivalName = VNPCData::name[npc];
    BattlePlayer& p = Players[1];
    clearRecord(p);
    LoadNPCWords(p, *NPCproperty);
    VNPCData::GetNPCUsedGoods(npc);
    std::copy(std::begin(NPCUsedGoods), std::end(NPCUsedGoods), p.word + W::FirstGoods);
    VNPCData::GetNPCUsedSkills(npc);
    for (int k = 0; k < W::Slots; ++k)
        setPair(p, W::SkillWord(k), NPCUsedSkills[k].skill, NPCUsedSkills[k].level);
    setPair(p, W::BaseWord(0), 1, VNPCData::GetNPCSkillLevel(npc, 1));
    // Here the base skill follows the weapon worn, whereas the player's follows the weapon skill
    // in use. With no weapon the pair stays empty.
    if (const int* weapon = battle::GoodsRowOf(p[W::Weapon])) {
        const int base = battle::WeaponBaseSkillOf(weapon[1]);
        setPair(p, W::BaseWord(1), base, VNPCData::GetNPCSkillLevel(npc, base));
    }
    for (int k = 2; k < W::Slots; ++k) {
        const int base = VSkillData::BaseSkills[k];
        setPair(p, W::BaseWord(k), base, VNPCData::GetNPCSkillLevel(npc, base));
    }
}

// Adds up twelve shares of skill level, which roundCombatLevel divides by 12. With every skill at
// 30 and all of them matching, attack, inner, lightness and parry give 90 each, so 360 and a level
// of 30.
void VBattle::CalPlayerLevel(int side) {
    BattlePlayer& p = Players[side];
    int sum = 0;
    int attackKind = VSkillData::KindUnarmed;
    if (const int* weapon = battle::GoodsRowOf(p[W::Weapon])) {
        const int weaponClass = weapon[1];
        const int weaponSkill = p[W::SkillWord(VSkillData::KindWeapon)];
        // The skill in use counts only when it is meant for the class of the worn weapon; the base
        // skill of that class counts either way.
        if (battle::SkillWeaponOf(weaponSkill) == weaponClass) sum += 2 * GetSkillLevel(side, weaponSkill);
        sum += GetSkillLevel(side, battle::WeaponBaseSkillOf(weaponClass));
        attackKind = VSkillData::KindWeapon;
    } else {
        sum += usedAndBase(side, p[W::SkillWord(VSkillData::KindUnarmed)], 1);
    }
    sum += usedAndBase(side, p[W::SkillWord(VSkillData::KindInner)], 0);
    sum += usedAndBase(side, p[W::SkillWord(VSkillData::KindLightness)], 7);
    const int parrySkill = p[W::SkillWord(VSkillData::KindParry)];
    // A parry skill adds its level only when its sort fits the way of attack, armed or unarmed;
    // base skill 8 is added regardless.
    if (battle::SkillSortOf(parrySkill) == attackKind) sum += 2 * GetSkillLevel(side, parrySkill);
    sum += GetSkillLevel(side, 8);
    p[W::Level] = roundCombatLevel(sum);
}

int VBattle::GetSkillLevel(int side, int skill) {
    if (skill < 0 || skill > kLastSkillInRecord) return 0;
    // Base skills are searched in the base pairs and higher numbers in the pairs in use. A skill
    // in no battle slot therefore has level 0.
    const int first = skill <= VSkillData::LastBaseSkill ? W::FirstBase : W::FirstSkill;
    return pairLevel(Players[side], first, skill);
}

int VBattle::GetWeapon(int side) {
    return Players[side][W::Weapon];
}

int VBattle::GetPerformance(int side) {
    const BattlePlayer& p = Players[side];
    const int* weapon = battle::GoodsRowOf(p[W::Weapon]);
    // Bare hands add no attack. Strength 30, attack 25 and pull power 10 make 65, which gives 3;
    // from 100 on the result is 5.
    const int attack = weapon ? weapon[2] : 0;
    // Also held at 0: the result indexes the strength words.
    return std::clamp((p[W::Strength] + attack + p[W::PullPower]) / 20, 0, kLastPerformance);
}

// Rounds down: for 30 the bits 4 and 1 are kept and the result is 5. Zero and negative numbers
// give 0.
int VBattle::sqrt(int n) {
    if (n <= 0) return 0;
    int r = 0;
    // Grows r bit by bit from the top, so no floating point decides the edge.
    for (int bit = 1 << 15; bit > 0; bit >>= 1) {
        // Wide, because the square of a trial root can pass the range of int.
        const long long t = r + bit;
        if (t * t <= n) r += bit;
    }
    return r;
}

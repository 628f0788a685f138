/*
 * Reads a person's live skill row, a count followed by (skill, level) pairs, to fill the battle's
 * table of skills in use, to look up one level, or to fill the list a teacher offers. The battle
 * table depends on the weapon in NPCUsedGoods, so GetNPCUsedGoods must run first for the same
 * person.
 */
#include <algorithm>
#include <iterator>

#include "battle/VBattle.h"
#include "data/VGoodsData.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "data/VSkillData.h"

namespace {

constexpr int kParryEntry = VSkillData::KindParry;

// How many pairs a row really holds: a rebuilt row could claim more than fit.
int pairCount(const int* row) {
    // With 48 words the cap is 23 pairs, and the last one ends at word 46. A negative count passes
    // through and makes the callers' loops run zero times.
    return std::min(row[0], VNPC::MaxSkillPairs);
}

// Entries are overwritten as the row is walked, so the last fitting pair wins. An unarmed skill
// also serves as parry, but only for empty hands.
void placeSkill(const SkillPair& pair, bool armed, int weaponClass) {
    const int kind = VSkillData::SkillSort[pair.skill];
    if (kind == VSkillData::KindUnarmed) {
        VBattle::NPCUsedSkills[VSkillData::KindUnarmed] = pair;
        if (!armed) VBattle::NPCUsedSkills[kParryEntry] = pair;
    } else if (kind == VSkillData::KindWeapon) {
        // With no weapon, or one of another class, the pair is dropped and both entries stay as
        // earlier pairs left them.
        if (!armed || VSkillData::SkillWeapon[pair.skill] != weaponClass) return;
        VBattle::NPCUsedSkills[VSkillData::KindWeapon] = pair;
        VBattle::NPCUsedSkills[kParryEntry] = pair;
    } else if (kind <= VSkillData::KindSpell) {
        VBattle::NPCUsedSkills[kind] = pair;
    }
}

}  // namespace

void VNPCData::GetNPCUsedSkills(int npc) {
    if (!VNPC::IsPerson(npc) || NPCSkills[npc][0] < 0) return;
    std::fill(std::begin(VBattle::NPCUsedSkills), std::end(VBattle::NPCUsedSkills), SkillPair::Empty());
    const bool armed = VBattle::NPCUsedGoods[VPlayer::WeaponSlot] != 0;
    const int weaponClass = VGoodsData::WeaponClass(VBattle::NPCUsedGoods[VPlayer::WeaponSlot]);
    const int* row = NPCSkills[npc];
    for (int i = 0; i < pairCount(row); ++i) {
        const SkillPair pair{row[1 + 2 * i], row[2 + 2 * i]};
        // Base skills are loaded apart; numbers past the table have no kind.
        if (!VSkillData::IsSpecialSkill(pair.skill)) continue;
        placeSkill(pair, armed, weaponClass);
    }
}

int VNPCData::GetNPCSkillLevel(int npc, int skill) {
    if (!VNPC::IsPerson(npc)) return 0;
    const int* row = NPCSkills[npc];
    // Here the first pair with the number decides.
    for (int i = 0; i < pairCount(row); ++i) {
        if (row[1 + 2 * i] == skill) return row[2 + 2 * i];
    }
    return 0;
}

int VNPCData::LoadNPCTeachSkills(int npc) {
    if (!VNPC::IsPerson(npc)) return 0;
    const int* row = NPCSkills[npc];
    // The scratch list holds 20 pairs; a longer row teaches its first 20.
    const int count = std::min(pairCount(row), static_cast<int>(std::size(VPlayer::LearnSkills)));
    if (count <= 0) return 0;
    for (int i = 0; i < count; ++i) VPlayer::LearnSkills[i] = SkillPair{row[1 + 2 * i], row[2 + 2 * i]};
    return count;
}

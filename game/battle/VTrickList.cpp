// Which special moves a side may use, by its inner-force skill, its weapon
// and its spell skill.
#include <algorithm>
#include <iterator>

#include "battle/VBattle.h"
#include "battle/VTrickData.h"
#include "data/VGoodsData.h"

namespace {

using W = BattlePlayer;

// Fills the unused end of a trick row and marks an empty base skill; lying outside 0..39, it also
// ends the count in GetTricksCount.
constexpr int kEmpty = 255;
constexpr int kInnerSlot = 3;
constexpr int kSpellSlot = 6;

// Appends to one side's row without gaps. The count starts at 0, so the row must be cleared
// beforehand, and numbers beyond MaxTricks are dropped silently.
struct List {
    int side;
    int* row;
    int count = 0;
    void add(std::initializer_list<int> tricks) {
        for (int t : tricks)
            if (count < VBattle::MaxTricks) row[count++] = t;
    }
    // A skill not held in the slot reads as level 0, so the default least of 1 rejects it; a least
    // of 0 would let it through.
    bool has(int slot, int skill, int least = 1) const {
        return VTrickData::GetSkillLevel(side, slot, skill) >= least;
    }
};

void AddMoves(List& l, int inner, int weapon) {
    // Tests the goods number, not the weapon class, because a wielded weapon can have class 0 too,
    // as the forged weapon does at program start.
    const bool unarmed = VBattle::Players[l.side][W::Weapon] == 0;
    switch (inner) {
        case 14:
            if (unarmed) l.add({23});
            // Skill 13 needs level 10 with half the base level counted in: own level 8 and base 5
            // give 8 + 2 = 10 and pass.
            if (weapon == 1 && l.has(1, 11) && (l.has(0, 12) || l.has(0, 13, 10))) l.add({24, 36});
            break;
        case 20:
            l.add({6});
            if (l.has(1, 17) && weapon == 9) l.add({7});
            if (l.has(1, 18) && weapon == 1) l.add({8});
            break;
        case 25:
            l.add({1, 2});
            if (l.has(1, 23) && weapon == 7) l.add({0});
            break;
        case 26:
            l.add({25, 26});
            if (l.has(1, 29) && weapon == 1) l.add({27, 28});
            break;
        case 32:
            if (l.has(0, 31) && unarmed) l.add({29, 30, 31, 32});
            if (l.has(1, 30) && weapon == 6) l.add({33, 34, 35});
            break;
        case 36:
            l.add({3});
            if (l.has(1, 38) && weapon == 6) l.add({4});
            if (l.has(0, 39) && unarmed) l.add({5});
            break;
        case 45:
            l.add({9, 37, 38});
            if (l.has(0, 43) && unarmed) l.add({10});
            break;
        default:
            break;
    }
}

void AddSpells(List& l, bool thunderHeart) {
    const int spell = VBattle::Players[l.side][W::SkillWord(kSpellSlot)];
    // Each spell skill owns four consecutive numbers: 52 gives 11..14, 50 gives 15..18 and 51
    // gives 19..22. Tricks 13 and 17 also need thunderHeart, so the last group is never cut.
    const int first = spell == 52 ? 11 : spell == 50 ? 15 : spell == 51 ? 19 : -1;
    if (first < 0) return;
    for (int t = first; t < first + 4; ++t)
        if ((t != 13 && t != 17) || thunderHeart) l.add({t});
}

}  // namespace

void VTrickData::LoadTricks(int side) {
    if (side != 0 && side != 1) return;
    int* row = VBattle::PlayersTricks[side];
    // Clearing first removes tricks left from an earlier load, which GetTricksCount would
    // otherwise count after a shorter list.
    std::fill(row, row + VBattle::MaxTricks, kEmpty);
    const BattlePlayer& p = VBattle::Players[side];
    const int inner = p[W::SkillWord(kInnerSlot)];
    List l{side, row};
    AddMoves(l, inner, VGoodsData::WeaponClass(p[W::Weapon]));
    // Reads the inner skill's own level, without the base bonus. Skill 48 has no case in AddMoves,
    // so such a side can only get spells.
    AddSpells(l, inner == 48 && p[W::SkillWord(kInnerSlot) + 1] >= 1);
}

int VBattle::GetTricksCount(int side) {
    if (side != 0 && side != 1) return 0;
    int n = 0;
    while (n < MaxTricks && PlayersTricks[side][n] >= 0 && PlayersTricks[side][n] <= 39) ++n;
    return n;
}

// Own level plus half the base level, rounded down: 7 with base 5 gives 9.
int VTrickData::GetSkillLevel(int side, int slot, int skill) {
    if ((side != 0 && side != 1) || slot < 0 || slot >= W::Slots) return 0;
    const BattlePlayer& p = VBattle::Players[side];
    if (p[W::SkillWord(slot)] != skill) return 0;
    const int base = p[W::BaseWord(slot)] == kEmpty ? 0 : p[W::BaseWord(slot) + 1];
    return p[W::SkillWord(slot) + 1] + base / 2;
}

// Returns -1 on failure, so that a held skill at level 0 can still pass a least of 0.
int VTrickData::CheckSkillLevel(int side, int slot, int skill, int least) {
    if ((side != 0 && side != 1) || slot < 0 || slot >= W::Slots) return -1;
    if (VBattle::Players[side][W::SkillWord(slot)] != skill) return -1;
    const int level = GetSkillLevel(side, slot, skill);
    return level >= least ? level : -1;
}

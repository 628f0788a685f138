/*
 * Works out hit, dodge, protection and attack from a battle record. Each total joins the record's
 * own words with active state values and a column summed over the worn goods. Nothing is stored,
 * so a change of goods, force or state shows in the next call.
 */
#include "battle/BattleGoods.h"
#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/VCore.h"

namespace {

using W = BattlePlayer;

// The sum of one column, read as signed, over the worn goods of the given kinds.
int wornColumn(int side, int column, int kindA, int kindB) {
    int sum = 0;
    for (int w = W::FirstGoods; w <= W::LastGoods; ++w) {
        const int* row = battle::GoodsRowOf(VBattle::Players[side][w]);
        // Empty slots have no row and are skipped. Passing the same kind twice selects that kind
        // alone and counts no piece twice.
        if (row && (row[0] == kindA || row[0] == kindB)) sum += battle::Signed8(row[column]);
    }
    return sum;
}

// The forged weapon's attack, while its forging code is an attack code.
int forgedBonus(const BattlePlayer& p) {
    // The bonus needs both the forged weapon in hand and its saved mark.
    if (p[W::Weapon] != VGoodsData::ForgedWeapon || VCore::SaveStory[SaveWord::ForgedExists] == 0) return 0;
    const int code = VCore::SaveStory[SaveWord::ForgingCode];
    return code >= 256 && code <= 511
               ? battle::Signed8(VGoodsData::GoodsProperty[VGoodsData::ForgedWeapon][5])
               : 0;
}

}  // namespace

int VBattle::GetBaseMingZhong(int side) {
    return Players[side][W::Hit] + ActiveStateValue(side, 0) +
           wornColumn(side, 3, VGoodsData::KindWeapon, VGoodsData::KindWearable);
}

int VBattle::GetBaseDuoShan(int side) {
    return Players[side][W::Dodge] + ActiveStateValue(side, 3) +
           wornColumn(side, 4, VGoodsData::KindWeapon, VGoodsData::KindWearable);
}

int VBattle::GetEqpProtect(int side) {
    return wornColumn(side, 2, VGoodsData::KindWearable, VGoodsData::KindWearable);
}

int VBattle::GetBaseProtect(int side) {
    return ActiveStateValue(side, 6) + GetEqpProtect(side);
}

int VBattle::GetBaseAttack(int side) {
    const BattlePlayer& p = Players[side];
    int a = p[W::Strength] + p[W::Force] / 10;
    // The floor applies before state and weapon are added: strength 5 and force 30 make 8, raised
    // to 10, and a weapon of 15 then gives 25. Force is the current amount, so spending it weakens
    // later blows.
    if (a <= 9) a = 10;
    a += ActiveStateValue(side, 1) + wornColumn(side, 2, VGoodsData::KindWeapon, VGoodsData::KindWeapon);
    return a + forgedBonus(p);
}

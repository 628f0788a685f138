#include "battle/BattleGoods.h"
#include "battle/VBattle.h"

namespace {

using W = BattlePlayer;

// The sum of one column, read as signed, over the worn goods of the given kinds.
int wornColumn(int side, int column, int kindA, int kindB) {
    int sum = 0;
    for (int w = W::FirstGoods; w <= W::LastGoods; ++w) {
        const int* row = battle::GoodsRowOf(VBattle::Players[side][w]);
        if (row && (row[0] == kindA || row[0] == kindB)) sum += battle::Signed8(row[column]);
    }
    return sum;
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

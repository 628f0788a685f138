/*
 * Works out which goods fill each body slot by walking the goods slots in order. When two worn
 * goods want the same body slot, the earlier one keeps it.
 */
#include "save/WornGoods.h"

#include <algorithm>
#include <iterator>

#include "data/VGoodsData.h"
#include "data/VPlayer.h"

namespace {

// UsedGoods entry the goods goes to; -1 when it cannot be worn.
int bodySlotOf(int goods) {
    if (goods == 0 || !VGoodsData::IsGoods(goods)) return -1;
    const int* row = VGoodsData::GoodsProperty[goods];
    if (row[0] == VGoodsData::KindWeapon) return VPlayer::WeaponSlot;
    // The bound keeps a wearable out of the weapon's entry and inside the array.
    if (row[0] == VGoodsData::KindWearable && row[1] >= 0 && row[1] < VPlayer::WeaponSlot) return row[1];
    return -1;
}

}  // namespace

void RebuildUsedGoods() {
    // Zero means a free body slot, so the old entries must go before the loop tests them.
    std::fill(std::begin(VPlayer::UsedGoods), std::end(VPlayer::UsedGoods), 0);
    for (GoodsSlot& slot : VPlayer::Goods) {
        if (slot.worn == 0) continue;
        const int body = bodySlotOf(slot.goods);
        if (body < 0 || VPlayer::UsedGoods[body] != 0) {
            slot.worn = 0;
            continue;
        }
        slot.worn = 1;
        VPlayer::UsedGoods[body] = slot.goods;
    }
}

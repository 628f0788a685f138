#include "data/VGoodsData.h"
#include "data/VPlayer.h"

namespace {
// The slot's goods when it is a known goods of that kind; 0 otherwise.
int goodsOfKind(int slot, int kind) {
    if (!VPlayer::IsGoodsSlot(slot)) return 0;
    const int goods = VPlayer::Goods[slot].goods;
    if (!VGoodsData::IsGoods(goods) || VGoodsData::GoodsProperty[goods][0] != kind) return 0;
    return goods;
}

// Clears the worn flag of the first worn slot holding what a body slot holds.
void takeOff(int bodySlot) {
    const int goods = VPlayer::UsedGoods[bodySlot];
    if (goods == 0) return;
    for (GoodsSlot& s : VPlayer::Goods) {
        if (s.goods == goods && s.worn == 1) {
            s.worn = 0;
            break;
        }
    }
    VPlayer::UsedGoods[bodySlot] = 0;
}
}  // namespace

void VPlayer::TakeUpWeapon(int slot) {
    PutDownWeapon();
    const int goods = goodsOfKind(slot, VGoodsData::KindWeapon);
    if (goods == 0) return;
    Goods[slot].worn = 1;
    UsedGoods[WeaponSlot] = goods;
}

void VPlayer::PutDownWeapon() {
    takeOff(WeaponSlot);
}

void VPlayer::TakeUpEquip(int bodySlot, int slot) {
    const int goods = goodsOfKind(slot, VGoodsData::KindWearable);
    if (goods == 0 || !IsBodySlot(bodySlot)) return;
    PutDownEquip(bodySlot);
    Goods[slot].worn = 1;
    UsedGoods[bodySlot] = goods;
}

void VPlayer::PutDownEquip(int bodySlot) {
    if (IsBodySlot(bodySlot)) takeOff(bodySlot);
}

#include <algorithm>
#include <iterator>

#include "data/VGoodsData.h"
#include "data/VPlayer.h"

namespace {
// A stack holds at most this many pieces; the next piece starts a new slot.
constexpr int kStackLimit = 256;

void clearWorn(int goods) {
    std::replace(std::begin(VPlayer::UsedGoods), std::end(VPlayer::UsedGoods), goods, 0);
}
}  // namespace

int VPlayer::HavaGoods(int goods, int n) {
    for (int slot = 0; slot < GoodsSlots; ++slot) {
        if (Goods[slot].goods == goods && Goods[slot].count >= n) return slot;
    }
    return -1;
}

int VPlayer::GetGoods(int goods) {
    // A number beyond the table (a record, a person row) cannot be held.
    if (goods <= 0 || !VGoodsData::IsGoods(goods)) return 0;
    if (VGoodsData::Splice[goods] == 1) {
        for (GoodsSlot& s : Goods) {
            if (s.goods == goods && s.count < kStackLimit) {
                ++s.count;
                return 1;
            }
        }
    }
    for (GoodsSlot& s : Goods) {
        if (s.goods == 0) {
            s = {goods, 0, 1};
            return 1;
        }
    }
    return 0;
}

int VPlayer::GiveGoods(int slot, int n) {
    if (!IsGoodsSlot(slot)) return 0;
    GoodsSlot& s = Goods[slot];
    if (s.count < n) return 0;
    s.count -= n;
    if (s.count == 0) {
        // Only the worn copy leaves the body; an unworn duplicate must not
        // strand the one still worn.
        if (s.worn == 1) clearWorn(s.goods);
        s = GoodsSlot::Empty();
    }
    return 1;
}

void VPlayer::LostGoods(int goods, int n) {
    int lastUnworn = -1;
    int firstWorn = -1;
    for (int slot = 0; slot < GoodsSlots; ++slot) {
        if (Goods[slot].goods != goods) continue;
        if (Goods[slot].worn == 0) {
            lastUnworn = slot;
        } else if (firstWorn < 0) {
            firstWorn = slot;
        }
    }
    const int taken = lastUnworn >= 0 ? lastUnworn : firstWorn;
    if (taken < 0) return;
    GoodsSlot& s = Goods[taken];
    s.count -= n;
    if (s.count > 0) return;
    if (s.worn == 1) clearWorn(goods);
    s = GoodsSlot::Empty();
}

void VPlayer::DropGoods(int slot) {
    if (!IsGoodsSlot(slot)) return;
    GoodsSlot& s = Goods[slot];
    if (s.worn == 1 || !VGoodsData::IsGoods(s.goods)) return;
    s = GoodsSlot::Empty();
}

void VPlayer::DropEqp(int goods) {
    for (int slot = 0; slot < GoodsSlots; ++slot) {
        if (Goods[slot].goods == goods) DropGoods(slot);
    }
}

/*
 * Trades goods all or nothing, by copying the inventory and the worn goods first and putting both
 * back if either step returns 0.
 */
#include "story/Trade.h"

#include <algorithm>
#include <iterator>

#include "data/VPlayer.h"

bool TradeGoods(int slot, int count, int reward) {
    GoodsSlot goods[VPlayer::GoodsSlots];
    int worn[VPlayer::BodySlots];
    std::copy(std::begin(VPlayer::Goods), std::end(VPlayer::Goods), goods);
    std::copy(std::begin(VPlayer::UsedGoods), std::end(VPlayer::UsedGoods), worn);
    // Taking first lets the reward use the room the given goods leave.
    if (VPlayer::GiveGoods(slot, count) != 0 && VPlayer::GetGoods(reward) != 0) return true;
    std::copy(std::begin(goods), std::end(goods), VPlayer::Goods);
    std::copy(std::begin(worn), std::end(worn), VPlayer::UsedGoods);
    return false;
}

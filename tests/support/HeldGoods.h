#pragma once

#include "data/VPlayer.h"

// How many of the goods the player carries, over all his slots.
inline int HeldCount(int goods) {
    int n = 0;
    for (const GoodsSlot& s : VPlayer::Goods) n += s.goods == goods ? s.count : 0;
    return n;
}

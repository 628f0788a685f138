#include <algorithm>
#include <iterator>

#include "data/VGoodsData.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"

namespace {
// The inventory tab a goods is listed under: other goods go with the books.
int tabOf(int goods) {
    const int kind = VGoodsData::GoodsProperty[goods][0];
    return kind == VGoodsData::KindOther ? VGoodsData::KindBook : kind;
}
}  // namespace

int VPlayer::SearchGoodsList(int after, int kind) {
    ClearShowList();
    int count = 0;
    for (int slot = std::max(0, after + 1); slot < GoodsSlots; ++slot) {
        const GoodsSlot& s = Goods[slot];
        if (s.goods < 1 || !VGoodsData::IsGoods(s.goods) || tabOf(s.goods) != kind) continue;
        ShowList[count++] = {slot, s.worn};
    }
    // The first listed slot stands in entry 0.
    return count == 0 ? 0 : ShowList[0].value * 256 + count;
}

int VPlayer::LoadAllGoods() {
    int count = 0;
    for (const GoodsSlot& s : Goods) {
        // The shop prices each entry by its goods row, so unknown numbers stay out.
        if (s.goods >= 1 && VGoodsData::IsGoods(s.goods) && s.worn == 0)
            ShowList[count++] = {s.goods, s.count};
    }
    return count;
}

int VPlayer::LoadAllNPCSellGoods(int npc) {
    if (!VNPC::IsPerson(npc)) return 0;
    const int* row = VNPCData::NPCSells[npc];
    const int n = row[0];
    if (n == VNPCData::NoShop || n <= 0) return 0;
    // The row holds at most SellsWords - 1 wares.
    const int listed = std::min({n, VNPCData::SellsWords - 1, static_cast<int>(std::size(ShowList))});
    for (int i = 0; i < listed; ++i) ShowList[i] = {row[i + 1], 0};
    return listed;
}

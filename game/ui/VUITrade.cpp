// A person's shop: one piece of his wares bought, or one of the player's
// unworn goods sold at seven tenths of its price, per pick.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "data/VGoodsData.h"
#include "data/VPlayer.h"
#include "ui/VUI.h"

namespace {

// The values matter: DoNPCDeals adds the mode to kBuyText to get the dialog number, 6 or 7.
constexpr int kBuy = 0, kSell = 1;
constexpr int kBuyText = 6;  // 7 when selling
constexpr int kListY = 400;
constexpr int kPriceColumn = 6;

int Price(int goods, int mode) {
    const int price = VGoodsData::GoodsProperty[goods][kPriceColumn];
    // Multiplied before dividing, and the fraction is dropped: a price of 15 gives 105 / 10, so
    // 10.
    return mode == kBuy ? price : price * 7 / 10;
}

std::string Row(const ShowListEntry& entry, int mode) {
    std::string row =
        VGoodsData::GoodsName[entry.value] + "(" + std::to_string(Price(entry.value, mode)) + "金) ";
    if (mode != kBuy) row += "x" + std::to_string(entry.flag);
    return row;
}

// Only a piece that is really there and not worn is sold.
bool HoldsUnworn(int goods) {
    return std::any_of(std::begin(VPlayer::Goods), std::end(VPlayer::Goods), [goods](const GoodsSlot& s) {
        return s.goods == goods && s.worn == 0 && s.count > 0;
    });
}

void Buy(int goods) {
    const int price = Price(goods, kBuy);
    // The money is tested first, so GetGoods is not called for a piece the player can't pay for.
    // When GetGoods returns 0, the purchase ends without charge.
    if (price > VPlayer::Money || VPlayer::GetGoods(goods) == 0) return;
    VPlayer::Money -= price;
}

void Sell(int goods) {
    if (!HoldsUnworn(goods)) return;
    VPlayer::Money += Price(goods, kSell);
    VPlayer::LostGoods(goods, 1);
}

}  // namespace

int VUI::NPCListX() {
    // In effect the smaller of NPCMenuX + 210 and 860: a menu at 650 puts the list at 860, and one
    // further right leaves it there.
    return NPCMenuX + 630 > 1280 ? 860 : NPCMenuX + 210;
}

void VUI::DoNPCDeals(int mode, int count) {
    if (count <= 0) return;
    showDialog(kBuyText + mode);
    ShowObjectBox(NPCListX(), kListY, count, 0, mode);
}

void VUI::ShowObjectBox(int x, int y, int count, int first, int mode) {
    if (count <= 0 || first < 0) return;
    // The end is capped at the size of ShowList, whatever count the caller gives.
    const int end = std::min<long>(long(first) + count, long(std::size(VPlayer::ShowList)));
    std::vector<std::string> rows;
    std::vector<int> entries;
    for (int i = first; i < end; ++i) {
        const ShowListEntry& entry = VPlayer::ShowList[i];
        if (!VGoodsData::IsGoods(entry.value)) continue;  // 255 marks an empty entry
        rows.push_back(Row(entry, mode));
        // Skipped entries make row numbers differ from ShowList indices. If entry 1 is empty, row
        // 1 stands for entry 2, and this list leads back to it.
        entries.push_back(i);
    }
    const std::string title = "金钱：" + std::to_string(VPlayer::Money);
    ShowItemList(
        x, y, rows, [mode, entries](int row) { onObjectBoxPicked(row, mode, entries); }, title);
}

void VUI::onObjectBoxPicked(int row, int mode, const std::vector<int>& entries) {
    if (row < 0 || row >= int(entries.size())) return;
    // ShowList is read again at the time of the pick, not remembered from when the rows were
    // built, so the entry is tested once more before it is traded.
    const int goods = VPlayer::ShowList[entries[row]].value;
    if (!VGoodsData::IsGoods(goods)) return;
    if (mode == kBuy)
        Buy(goods);
    else if (mode == kSell)
        Sell(goods);
}

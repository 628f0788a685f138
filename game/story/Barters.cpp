/*
 * Runs exchanges of goods as a chain of callbacks: intro, offer, confirm prompt, trade. The table
 * row supplies the texts, goods and counts of a barter. Rows have static storage, so the callbacks
 * can keep pointers and references to them after Barter returns.
 */
#include "battle/VBattle.h"
#include "data/VPlayer.h"
#include "story/BarterTable.h"
#include "story/Stories.h"
#include "story/Trade.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

int VTalk::_dealstory1 = 0;

namespace {

constexpr int kSugarGourd = 6, kGourdsWanted = 2, kGlasses = 40;
constexpr int kGourdOffer = 28, kGourdRefusal = 26, kGourdRefusalChance = 80;

const BarterRow* RowOf(int npc) {
    for (const BarterRow& row : kBarters) {
        if (row.npc == npc) return &row;
    }
    return nullptr;
}

int IntroOf(const BarterRow& row) {
    // Percent is tested before randomOf. Person 46 has intro 48 at 80, so text 48 comes with that
    // chance and 49 otherwise.
    if (row.percent > 0) return VBattle::Probability(row.percent) ? row.intro : row.intro + 1;
    if (row.randomOf > 1) return row.intro + VBattle::Random(row.randomOf);
    return row.intro;
}

void OnIntroClosed(const BarterRow& row) {
    const int slot = VPlayer::HavaGoods(row.wants, row.count);
    // Without enough of the wanted goods in one slot the talk ends after the intro.
    if (slot < 0) return;
    VUI::showDialog(row.offer, [&row, slot](int) {
        VTalk::_dealstory1 = slot;
        Stories::Ask(row.offer, [&row] {
            if (TradeGoods(VTalk::_dealstory1, row.count, row.gives)) VUI::showDialog(row.closing);
        });
    });
}

}  // namespace

void Stories::Barter(int npc) {
    const BarterRow* row = RowOf(npc);
    if (row == nullptr) return;
    VUI::showDialog(IntroOf(*row), [row](int) { OnIntroClosed(*row); });
}

void Stories::SugarGourds() {
    const int slot = VPlayer::HavaGoods(kSugarGourd, kGourdsWanted);
    // The slot must hold exactly two gourds; three are refused as well.
    if (slot < 0 || VPlayer::Goods[slot].count != kGourdsWanted) {
        VUI::showDialog(VBattle::Probability(kGourdRefusalChance) ? kGourdRefusal : kGourdRefusal + 1);
        return;
    }
    VUI::showDialog(kGourdOffer);
    Ask(kGourdOffer, [slot] { TradeGoods(slot, kGourdsWanted, kGlasses); });
}

// The well of map 0 and the fishing spot of map 19.
#include <algorithm>

#include "battle/VBattle.h"
#include "data/VPlayer.h"
#include "story/VEnterEvents.h"
#include "ui/VUI.h"

namespace enter {

namespace {
constexpr int kRod = 73, kCarp = 74, kBasket = 76;
constexpr int kRodSlot = 9;
constexpr int kNeedLife = 40;

// The fish goes into the basket only when there is room for it.
void Land() {
    const bool kept = VPlayer::HavaGoods(kBasket, 1) >= 0 && VPlayer::GetGoods(kCarp) != 0;
    VUI::showDialog(kept ? 144 : 143, [](int) {});
}

void Cast() {
    PayLife(kNeedLife);
    if (VBattle::Probability(2 * VPlayer::GetMINJIE())) {
        VUI::showDialog(142, [](int) { Land(); });
    } else {
        VUI::showDialog(141, [](int) {});
    }
}
}  // namespace

void Well() {
    const int max = VPlayer::GetMaxWater();
    if (VPlayer::Water < max) {
        VPlayer::Water = std::min(VPlayer::Water + 20, max);
        VUI::ShowBottomInfo("你在井边用杯子舀起井水喝");
    } else {
        VUI::ShowBottomInfo("你已经再也喝不下一滴水了");
    }
}

void Fishing() {
    if (VPlayer::UsedGoods[kRodSlot] != kRod) {
        VUI::showDialog(137, [](int) {});
    } else if (VPlayer::NowHP < kNeedLife) {
        VUI::showDialog(138, [](int) {});
    } else {
        ShowChain({139, 140}, Cast);
    }
}

}  // namespace enter

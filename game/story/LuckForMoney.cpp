#include "data/VPlayer.h"
#include "story/Stories.h"
#include "ui/VUI.h"

namespace {
constexpr int kPrice = 500000, kMaxLuck = 250;
constexpr int kTooPoor = 22, kBlessed = 23;
}  // namespace

void Stories::LuckForMoney() {
    if (VPlayer::Money < kPrice) return VUI::showDialog(kTooPoor);
    VPlayer::Money -= kPrice;
    // Luck past the top starts over rather than sticking there.
    if (++VPlayer::Luck > kMaxLuck) VPlayer::Luck = 0;
    VUI::showDialog(kBlessed);
}

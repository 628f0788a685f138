// The forging order of map 88: a weapon of the chosen class, made by the
// time the game is next loaded.
#include <climits>
#include <cstdint>

#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VDialog.h"
#include "data/VGoodsData.h"
#include "data/VPlayer.h"
#include "story/VEnter.h"
#include "story/VEnterEvents.h"
#include "ui/VUI.h"

namespace {

constexpr std::int64_t kExperienceBetweenOrders = 100000;
constexpr int kWeakArm = 25;
// The weapon class ordered by each of the four buttons.
constexpr int kClassByButton[4] = {1, 6, 7, 9};

int& Word(int word) {
    return VCore::SaveStory[word];
}

// Each order costs twice the experience the one before was placed at, so
// the first costs nothing. Twice a large experience does not fit an int.
std::int64_t Price() {
    return 2 * static_cast<std::int64_t>(Word(SaveWord::ForgingExp));
}

void Say(int text) {
    VUI::showDialog(text, [](int) {});
}

}  // namespace

void enter::Forging() {
    if (Word(SaveWord::ForgingOrdered) == 1) {
        Say(107);
    } else if (static_cast<std::int64_t>(VPlayer::Exp) - Word(SaveWord::ForgingExp) <
               kExperienceBetweenOrders) {
        Say(104);
    } else if (VPlayer::Money < Price()) {
        Say(105);
    } else {
        VUI::InfoBox(VDialog::GetDialog(102), &VEnter::onForgeChosen);
    }
}

void VEnter::onForgeChosen(int result) {
    if (result < 1 || result > 4) return;
    const int weaponClass = kClassByButton[result - 1];
    // One forged weapon at a time: a new order may only remake it.
    if (VPlayer::HavaGoods(VGoodsData::ForgedWeapon, 1) >= 0 &&
        VGoodsData::GoodsProperty[VGoodsData::ForgedWeapon][1] != weaponClass) {
        Say(97);
        return;
    }
    const std::int64_t left = VPlayer::Money - Price();
    VPlayer::Money = static_cast<int>(left < INT_MIN ? INT_MIN : left);
    if (VPlayer::GetBILI() < kWeakArm && VBattle::Probability(50)) {
        Say(98 + VBattle::Random(3));
        return;
    }
    Say(108);
    Word(SaveWord::ForgingExp) = VPlayer::Exp;
    Word(SaveWord::ForgingOrdered) = 1;
    Word(SaveWord::ForgingClass) = weaponClass;
}

#include <cstdint>

#include "battle/VBattle.h"
#include "data/ClampToInt.h"
#include "data/VPlayer.h"
#include "story/ErrandSteps.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

namespace {

constexpr int kExpChance = 75;

// Adds an amount to a player's total without wrapping it.
int Raised(int total, std::int64_t amount) {
    return ClampToInt(static_cast<std::int64_t>(total) + amount);
}

}  // namespace

// Pays the first claimable errand of visit, fetch and kill; one per talk.
void VTalk::GivePrize() {
    for (const ErrandRecord& errand : {ErrandRecord::Visit(), ErrandRecord::Fetch(), ErrandRecord::Kill()}) {
        if (errand.Claimable() != 1) continue;
        const std::int64_t amount =
            static_cast<std::int64_t>(errand.Reward()) + VBattle::Random(VPlayer::Luck);
        const int shown = ClampToInt(amount);
        if (VBattle::Probability(kExpChance)) {
            VPlayer::Exp = Raised(VPlayer::Exp, amount);
            VUI::ShowDialog(prize + std::to_string(shown) + pExp);
        } else {
            // The extra luck roll is paid but not told.
            VPlayer::SkillPoint = Raised(VPlayer::SkillPoint, amount + VBattle::Random(VPlayer::Luck / 2));
            VUI::ShowDialog(prize + std::to_string(shown) + pSkp);
        }
        errand.ClearKeepingReward();
        return;
    }
    VUI::ShowDialog(godo);
}

/*
 * Holds the state changes, sounds and reward draw common to the errands. HandOut overwrites the
 * target, flags and reward of an earlier errand; MakeClaimable sets just the flag that
 * SendsToPrizeGiverFirst looks for.
 */
#include "story/ErrandSteps.h"

#include <algorithm>

#include "battle/VBattle.h"
#include "data/SoundManager.h"
#include "data/VPlayer.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

namespace errands {

namespace {
const char* const kHandOutSound = "audio/lingqu.mp3";
const char* const kClaimableSound = "audio/end.mp3";
constexpr int kMinSmallReward = 5;
}  // namespace

bool SendsToPrizeGiverFirst() {
    for (const ErrandRecord& e : {ErrandRecord::Visit(), ErrandRecord::Fetch(), ErrandRecord::Kill()}) {
        // The first claimable errand ends the search, so the dialog appears once even if several
        // wait.
        if (e.Claimable() == 1) {
            VUI::ShowDialog(VTalk::hg);
            return true;
        }
    }
    return false;
}

void PlayHandOutSound() {
    SoundManager::Play(kHandOutSound);
}

void HandOut(const ErrandRecord& errand, int target, int reward) {
    errand.Target() = target;
    errand.Active() = 1;
    errand.Done() = 0;
    errand.Claimable() = 0;
    errand.Reward() = reward;
}

void MakeClaimable(const ErrandRecord& errand) {
    SoundManager::Play(kClaimableSound);
    errand.Claimable() = 1;
    VUI::ShowDialog(VTalk::goforprize);
}

int SmallReward() {
    // With comprehension 20 the draw is below 60, and anything under 5 is raised to 5.
    return std::max(VBattle::Random(3 * VPlayer::GetWUXING()), kMinSmallReward);
}

}  // namespace errands

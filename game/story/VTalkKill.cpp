#include "battle/VBattle.h"
#include "data/VLevel.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "story/ErrandSteps.h"
#include "story/VTalk.h"

namespace {

// The hidden path's guardian stands on no map, so he could never be beaten
// for the errand.
constexpr int kNeverMet = 147;

int KillReward() {
    return VBattle::Random((2 * VPlayer::GetWUXING() + VPlayer::GetAppearance()) * 2);
}

}  // namespace

void VTalk::KillNpc() {
    if (errands::SendsToPrizeGiverFirst()) return;
    const ErrandRecord errand = ErrandRecord::Kill();
    if (errand.Active() == 1) {
        if (errand.Done() == 1)
            errands::MakeClaimable(errand);
        else
            saysomebody(alkill, VNPCData::name[errand.Target()]);
        return;
    }
    errands::PlayHandOutSound();
    const int n = VLevel::SelectNPC((VPlayer::GetAvrSkillLevel() + 5) / 5);
    // Nobody to name, or nobody but the one who cannot be met.
    if (n == 0 || (n == 1 && VLevel::SelectNpcs[0] == kNeverMet)) return;
    int target = VLevel::SelectNpcs[VBattle::Random(n)];
    while (target == kNeverMet) target = VLevel::SelectNpcs[VBattle::Random(n)];
    errands::HandOut(errand, target, KillReward());
    saysomebody(kill, VNPCData::name[target]);
}

// The odd jobs' three work places on map 7.
#include <algorithm>

#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "story/VEnter.h"
#include "story/VEnterEvents.h"
#include "ui/VUI.h"

namespace enter {

namespace {

constexpr int kFirstPlace = 2;
constexpr int kTooTired = 136;
constexpr int kDone = 135;
// Per place: the life it needs and costs.
constexpr int kNeedLife[3] = {40, 50, 60};
constexpr int kCost[3] = {30, 40, 50};

int& JobKind() {
    return VCore::RamStory[RamWord::OddJobs];
}
int& JobPending() {
    return VCore::RamStory[RamWord::OddJobPending];
}

void Pay(int kind) {
    VPlayer::Exp += 20;
    VPlayer::SkillPoint += 10;
    VPlayer::Money += 50;
    PayLife(kCost[kind]);
    VUI::ShowDialog(VEnter::pri);
    JobPending() = 0;
}

}  // namespace

void WorkPlace(int event) {
    const int kind = event - kFirstPlace;
    if (JobKind() != kind || JobPending() == 0) return;
    if (VPlayer::NowHP < kNeedLife[kind]) {
        VUI::showDialog(kTooTired);
        JobPending() = 0;
        return;
    }
    auto pay = [kind] { Pay(kind); };
    switch (kind) {
        case 0:
            ShowChain({123, 124, 125, 126, kDone}, pay);
            break;
        case 1:
            ShowChain({127, 128, 129, 130, kDone}, pay);
            break;
        default:
            // Chopping wood shows its texts twice: once plain under the chain.
            for (int text = 131; text <= 134; ++text) VUI::showDialog(text);
            ShowChain({131, 132, 133, 134, kDone}, pay);
            break;
    }
}

}  // namespace enter

/*
 * Lets a practised player start over with higher attributes, in steps joined by callbacks. The
 * talk tests the conditions and asks, the confirmation resets the player and opens the attribute
 * screen, and that screen's callback takes the points over and goes on to saving.
 */
#include <algorithm>

#include "data/StoryWords.h"
#include "data/V.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "story/NewLife.h"
#include "story/Stories.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

namespace {

constexpr int kMaxRebirths = 5, kMinSkills = 6, kMinAverage = 150, kAveragePerRebirth = 5;
constexpr int kAgeFourteen = 3584;
const char* const kRefused = "身处异世，便陷入无尽的轮回之中，你已与红尘无缘了！";

int& Rebirths() {
    return VCore::SaveStory[SaveWord::Rebirths];
}

bool Ready(int count) {
    // The bar rises with the rebirths already made: an average of 150 for the first, 155 after
    // one, 175 after five.
    return VPlayer::GetSkillNum() >= kMinSkills &&
           VPlayer::GetAvrSkillLevel() >= kMinAverage + kAveragePerRebirth * count;
}

// Words 10 (the count) and 12 upward outlive a rebirth.
void ClearStoryWords() {
    // The fill stops just before the count, which must survive for onRebirthConfirmed to raise it.
    std::fill(VCore::SaveStory, VCore::SaveStory + SaveWord::Rebirths, 0);
    VCore::SaveStory[SaveWord::LooksRolled] = 0;
}

}  // namespace

void Stories::Rebirth() {
    const int count = Rebirths();
    if (count < 0 || count > kMaxRebirths || !Ready(count)) return VUI::ShowDialog(kRefused);
    VUI::ShowDialog("你已可以轮回转世了！");
    VUI::InfoBox("您确定要轮回一次吗？将会丢失所有资料并得到更多的初始点数。" + VTalk::confirm,
                 VTalk::onRebirthConfirmed);
}

void VTalk::onRebirthConfirmed(int result) {
    if (result != 5) return;
    StartNewLife();
    ClearStoryWords();
    // The count stays at 5 from then on, and Rebirth still admits a count of 5.
    const int count = std::min(Rebirths() + 1, kMaxRebirths);
    Rebirths() = count;
    // Uses the raised count: the first rebirth gives 24 in each attribute, the fifth 40.
    VPlayer::pBILI = VPlayer::pMINJIE = VPlayer::pGENGU = VPlayer::pWUXING = (count + 5) * 4;
    PointsFromPlayer();
    VUI::leftPoint = 0;
    VUI::DesignPoint(onRebirthPointsDesigned);
}

// The reborn player begins at the next program start.
void VTalk::onRebirthPointsDesigned(int) {
    PlayerFromPoints();
    VPlayer::Time = kAgeFourteen;
    V::SetSaves([](int result) {
        if (result == 0) V::ExitGame();
    });
}

// The rope of map 18: a restart of the game by hanging, as a new
// fourteen-year-old with the lowest attributes.
#include <algorithm>

#include "data/StoryWords.h"
#include "data/V.h"
#include "data/VCore.h"
#include "data/VLevel.h"
#include "data/VPlayer.h"
#include "story/NewLife.h"
#include "story/VEnter.h"
#include "story/VEnterEvents.h"
#include "story/VTalk.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

namespace {

constexpr int kRope = 19;
constexpr int kConfirm = 5;
constexpr int kAgeFourteen = 14 * 256;
constexpr int kLowestAttribute = 20;
// Story words 0 to 11 belong to the life given up, the rebirths included.
constexpr int kStoryWordsCleared = 12;
// Fewer attribute points than these are not worth a screen of their own.
constexpr int kPointsWorthDesigning = 40;
// The save reports before its overlay is hidden; the role choice waits so
// that it does not open beneath it.
constexpr float kRoleChoiceDelay = 0.1f;

void OpenRoleChoiceSoon() {
    if (!MapScene::Instance) return;
    MapScene::Instance->scheduleOnce([](float) { VUI::SelectRole(&VEnter::onRestartRoleSelected); },
                                     kRoleChoiceDelay, "killself");
}

}  // namespace

void enter::Rope() {
    if (VPlayer::HavaGoods(kRope, 1) < 0) {
        VUI::InfoBox("活得太没意思了\n还是找根绳子上吊自杀吧！\n\n", nullptr);
        return;
    }
    VUI::InfoBox("如果您选择上吊自杀\n您的游戏将从新最低属性重新开始！\n请务必考虑清楚！！" + VTalk::confirm,
                 &VEnter::onHangConfirmed);
}

void VEnter::onHangConfirmed(int result) {
    if (result != kConfirm) return;
    StartNewLife();
    std::fill(VCore::SaveStory, VCore::SaveStory + kStoryWordsCleared, 0);
    VPlayer::pBILI = VPlayer::pMINJIE = VPlayer::pGENGU = VPlayer::pWUXING = kLowestAttribute;
    V::SetSaves([](int saved) {
        if (saved == 0) OpenRoleChoiceSoon();
    });
}

void VEnter::onRestartRoleSelected(int page) {
    VPlayer::Roleno = VLevel::RoleSet[page];
    VPlayer::Sex = page & 1;
    PointsFromPlayer();
    if (VUI::points[0] + VUI::points[1] + VUI::points[2] + VUI::points[3] <= kPointsWorthDesigning) return;
    VUI::leftPoint = 0;
    VUI::DesignPoint(&VEnter::onRestartPointsDesigned);
}

// The new character begins at the next program start.
void VEnter::onRestartPointsDesigned(int) {
    PlayerFromPoints();
    VPlayer::Time = kAgeFourteen;
    V::SetSaves([](int saved) {
        if (saved == 0) V::ExitGame();
    });
}

#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "story/Stories.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

namespace {
constexpr int kMinExp = 400000;
}

// Offered once in a lifetime, whether or not the player is in a sect.
void Stories::LeaveSect() {
    if (VCore::SaveStory[SaveWord::LeftSect] != 0 || VPlayer::Exp <= kMinExp) return VTalk::CommonTalk();
    VUI::ShowDialog("你也有些本事了，可以脱离师门好好创业一番！");
    VUI::InfoBox("是否要脱离师门？" + VTalk::confirm, VTalk::onLeaveSectConfirmed);
}

void VTalk::onLeaveSectConfirmed(int result) {
    if (result != 5) return;
    VPlayer::TeacherID = 0;
    VPlayer::Group = 0;
    VCore::SaveStory[SaveWord::LeftSect] = 1;
}

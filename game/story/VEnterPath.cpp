// The hidden path of maps 39 and 64: a maze of crossroads, dead ends and a
// guardian, and once he is beaten a straight way to map 89.
#include "battle/VBattle.h"
#include "data/NPCPropertyRow.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "story/Stories.h"
#include "story/VEnter.h"
#include "story/VEnterEvents.h"
#include "ui/VUI.h"

namespace {

constexpr int kGuardian = 147;
constexpr int kGuardianPicture = 190;

int& PathKnown() {
    return VCore::SaveStory[SaveWord::MazePathFound];
}

// Called once the victory panel is closed; a defeat or an escape never
// gets here.
void onGuardianFought(int) {
    if (VNPCData::NPCMapProperty[kGuardian][NPCPropertyRow::Life] >= 1) return;
    enter::Page(86, [] {
        PathKnown() = 1;
        enter::EnterMaze();
    });
}

// The guardian stands on no map cell.
void FightGuardian() {
    VUI::NPCTileIndex = -1;
    VBattle::Direction = 0;
    VBattle::RivalNPC = kGuardian;
    VBattle::RivalPic = kGuardianPicture;
    VBattle::IsChal = 0;
    VBattle::BattleNet = 0;
    VBattle::BeginBattle(&onGuardianFought);
}

// Light feet find the way in; the others turn back.
void TryTheWay() {
    if (VBattle::Probability(2 * VPlayer::GetMINJIE()))
        VEnter::searchPath();
    else
        VUI::ShowInversDialog(79, nullptr);
}

}  // namespace

void enter::HiddenPath() {
    Stories::Ask(87, [] {
        if (PathKnown() == 1)
            Page(82, [] { Page(83, EnterMaze); });
        else
            Page(78, TryTheWay);
    });
}

void VEnter::searchPath() {
    enter::Page(80, [] { VUI::ShowInversDialog(197, &VEnter::onPathChoice); });
}

// All four ways are alike: half end blind, and of the rest three in ten meet
// the guardian.
void VEnter::onPathChoice(int result) {
    if (result < 1) {
        searchPath();
    } else if (!VBattle::Probability(50)) {
        enter::Page(81, &VEnter::searchPath);
    } else if (VBattle::Probability(30)) {
        enter::Page(84, [] { enter::Page(85, FightGuardian); });
    } else {
        searchPath();
    }
}

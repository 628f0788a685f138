// What the person menu's five buttons do.
#include "battle/VBattle.h"
#include "data/NPCPropertyRow.h"
#include "data/SoundManager.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "eng/ui/Widget.h"
#include "story/VTalk.h"
#include "story/VTeach.h"
#include "ui/NPCMenuLayer.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

enum MenuButton { TalkButton, ViewButton, FightButton, SparButton, FifthButton };
constexpr int kTrade = 4, kBecomeApprentice = 5, kAskForTeaching = 6;
constexpr int kHermit = 6;
constexpr int kHermitsExperience = 200000;
constexpr int kOtherSectRefusal = 9;

void StartBattle(int isChal) {
    VBattle::Direction = 0;
    VBattle::RivalPic = VUI::NPCPIC;
    VBattle::RivalNPC = VUI::NPCID;
    VBattle::IsChal = isChal;
    VBattle::BattleNet = 0;
    // The menu wants no report, yet passes a callback that takes it.
    VBattle::BeginBattle([](int) {});
}

// A person below half of his life does not spar.
void Spar() {
    const NPCPropertyRow& row = VNPCData::NPCMapProperty[VUI::NPCID];
    if (row[NPCPropertyRow::Life] < row[NPCPropertyRow::MaxLife] / 2) {
        VUI::ShowDialog("对方看起来并不想你和切磋");
        return;
    }
    StartBattle(1);
}

// A person whose shop row is 0 buys the player's unworn goods; any other
// sells his wares.
void Trade() {
    if (VNPCData::NPCSells[VUI::NPCID][0] == 0)
        VUI::DoNPCDeals(1, VPlayer::LoadAllGoods());
    else
        VUI::DoNPCDeals(0, VPlayer::LoadAllNPCSellGoods(VUI::NPCID));
}

// The hermit teaches only the seasoned.
void AskForTeaching() {
    if (VUI::NPCID == kHermit && VPlayer::Exp < kHermitsExperience) {
        VUI::ShowDialog(VTeach::duxing);
        return;
    }
    VUI::ShowTeachList(VUI::NPCID);
}

// A member of another sect will not take the player.
void BecomeApprentice() {
    const int sect = VNPC::NPCProperties[VUI::NPCID][NPCPropertyRow::Sect];
    if (VPlayer::Group == 0 || sect == VPlayer::Group)
        VTeach::BegTeacher(VUI::NPCID);
    else
        VUI::showDialog(kOtherSectRefusal);
}

void AskTheFifth() {
    switch (VUI::NPCMenuLast) {
        case kTrade:
            Trade();
            break;
        case kBecomeApprentice:
            BecomeApprentice();
            break;
        case kAskForTeaching:
            AskForTeaching();
            break;
        default:
            break;
    }
}

}  // namespace

void VUI::onNPCMenuButton(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Ended || !sender) return;
    const int button = sender->getTag();
    SoundManager::Play(popup::kButtonSound);
    if (eng::Node* host = popup::Host()) host->removeChildByName(npcmenu::kNameLabel);
    popup::RemoveOldest(npcmenu::kLayer);
    if (!VNPC::IsPerson(NPCID)) return;
    switch (button) {
        case TalkButton:
            DoNPCTalk(NPCID);
            break;
        case ViewButton:
            DoNPCView();
            break;
        case FightButton:
            StartBattle(0);
            break;
        case SparButton:
            Spar();
            break;
        case FifthButton:
            AskTheFifth();
            break;
        default:
            break;
    }
}

void VUI::DoNPCTalk(int npc) {
    VTalk::Talkto(npc);
}

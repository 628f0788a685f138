// What the person menu's five buttons do.
#include "battle/VBattle.h"
#include "data/NPCPropertyRow.h"
#include "data/SoundManager.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "eng/ui/Widget.h"
#include "story/VTalk.h"
#include "ui/NPCMenuLayer.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

enum MenuButton { TalkButton, ViewButton, FightButton, SparButton, FifthButton };
constexpr int kBecomeApprentice = 5;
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

// Trading, lessons and the masters' own answers come with their screens;
// until then those buttons only close the menu.
void AskTheFifth() {
    if (VUI::NPCMenuLast != kBecomeApprentice) return;
    const int sect = VNPC::NPCProperties[VUI::NPCID][NPCPropertyRow::Sect];
    if (VPlayer::Group != 0 && sect != VPlayer::Group) VUI::showDialog(kOtherSectRefusal);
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

// The person menu: a column of buttons beside the person tapped on the map.
#include <iterator>

#include "data/NPCPropertyRow.h"
#include "data/SoundManager.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "eng/IntervalActions.h"
#include "eng/ui/Button.h"
#include "eng/ui/Panel.h"
#include "ui/LayoutNodes.h"
#include "ui/NPCMenuLayer.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

int VUI::NPCID = 0;
std::string VUI::NPCName;
int VUI::NPCPIC = 0;
int VUI::NPCMenuX = 0;
int VUI::NPCTileIndex = -1;
// Both the index of the fifth button's caption in NPCMenuItem and the code by which AskTheFifth
// chooses its action; -1 means no fifth button.
int VUI::NPCMenuLast = -1;
// Entries 4, 5 and 6 are tied by position to kTrade, kBecomeApprentice and kAskForTeaching, here
// and in VUINPCMenuButtons.cpp; a new order must be carried into both.
const std::string VUI::NPCMenuItem[7] = {"交谈", "查看", "战斗", "切磋", "交易", "拜师", "请教"};

namespace {

using eng::ui::Panel;

constexpr int kAskForTeaching = 6, kBecomeApprentice = 5, kTrade = 4;
constexpr float kScaleSeconds = 0.2f;
constexpr float kScreenWidth = 1280, kPanelY = 510;
// Without a fifth button the panel is shorter and the four move down.
constexpr float kFourButtonsWidth = 180, kFourButtonsHeight = 300, kFourButtonsDrop = 60;

// The two commoners who teach.
bool Teaches(int npc) {
    return npc == 6 || npc == 30;
}

// A tap beside the buttons folds the menu away, with the name above it.
void FoldAway() {
    popup::Close(npcmenu::kLayer, npcmenu::kPanel, eng::ScaleTo::create(kScaleSeconds, 0), [] {
        // The label goes only after the fold has ended, so the host is asked for again then and
        // may be null.
        if (eng::Node* host = popup::Host()) host->removeChildByName(npcmenu::kNameLabel);
    });
}

// Keeps the panel inside the right edge: at x 1150 with a width of 200 it would reach 1350, so it
// moves to 1280 - 200 = 1080.
void Place(Panel& panel) {
    float x = float(VUI::NPCMenuX);
    const float width = panel.getContentSize().width;
    if (x + width > kScreenWidth) x = float(int(kScreenWidth - width));
    panel.setPosition(x, kPanelY);
}

// Shapes the panel by NPCMenuLast, then wires the buttons. Without a valid caption the fifth is
// hidden and the others shift down; otherwise it takes the caption.
void FitButtons(eng::Node* layer, Panel& panel) {
    eng::ui::Button* buttons[std::size(npcmenu::kButtons)];
    for (std::size_t i = 0; i < std::size(buttons); ++i)
        buttons[i] = &LayoutNodes::Get<eng::ui::Button>(layer, npcmenu::kButtons[i]);
    // Only VUI::CreateNPCLastItem sets it, but a caption outside the table is never read.
    if (VUI::NPCMenuLast < 1 || VUI::NPCMenuLast >= int(std::size(VUI::NPCMenuItem))) {
        panel.setContentSize({kFourButtonsWidth, kFourButtonsHeight});
        for (eng::ui::Button* button : buttons)
            button->setPositionY(button->getPositionY() - kFourButtonsDrop);
        buttons[npcmenu::kFifth]->setVisible(false);
    } else {
        buttons[npcmenu::kFifth]->setTitleText(VUI::NPCMenuItem[VUI::NPCMenuLast]);
    }
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        // The tag is all onNPCMenuButton has to tell the buttons apart, so the order of
        // npcmenu::kButtons must match the MenuButton enum there.
        buttons[i]->setTag(int(i));
        buttons[i]->addTouchEventListener(VUI::onNPCMenuButton);
    }
}

}  // namespace

// Call it before DoNPCMenu, which reads the NPCMenuLast chosen here. It also sets the NPCID and
// NPCName that the button actions use.
void VUI::CreateNPCLastItem(int npc) {
    NPCMenuLast = -1;
    // For a number that is no person only NPCMenuLast is cleared; NPCID and NPCName keep their old
    // values.
    if (!VNPC::IsPerson(npc)) return;
    NPCID = npc;
    NPCName = VNPCData::name[npc];
    // Sect 0 offers teaching from two people only, and the Trader value means trade. In any other
    // sect the player's own teacher offers lessons and everyone else apprenticeship.
    const int sect = VNPC::NPCProperties[npc][NPCPropertyRow::Sect];
    if (sect == 0)
        NPCMenuLast = Teaches(npc) ? kAskForTeaching : -1;
    else if (sect == NPCPropertyRow::Trader)
        NPCMenuLast = kTrade;
    else
        NPCMenuLast = npc == VPlayer::TeacherID ? kAskForTeaching : kBecomeApprentice;
}

void VUI::DoNPCMenu() {
    if (!popup::Host()) return;
    SoundManager::Play(popup::kOpenSound);
    eng::Node* layer = popup::Open(npcmenu::kLayout, npcmenu::kLayer, FoldAway);
    layer->setLocalZOrder(npcmenu::kZOrder);
    auto& panel = LayoutNodes::Get<Panel>(layer, npcmenu::kPanel);
    // Place measures the width the layout gives, before FitButtons may resize the panel.
    Place(panel);
    FitButtons(layer, panel);
    panel.setScale(0);
    panel.runAction(eng::ScaleTo::create(kScaleSeconds, 1));
}

// Puts back the same values the fields are defined with.
void VUI::ResetNPCMenu() {
    NPCID = 0;
    NPCName.clear();
    NPCPIC = 0;
    NPCMenuX = 0;
    NPCTileIndex = -1;
    NPCMenuLast = -1;
}

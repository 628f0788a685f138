// The look screen: a short portrait of the person with a rating of his
// fighting, above a slowly turning emblem.
#include <string>

#include "battle/VBattle.h"
#include "data/NPCPropertyRow.h"
#include "data/VGoodsData.h"
#include "data/VLevel.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "eng/CompositeActions.h"
#include "eng/IntervalActions.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/NPCMenuLayer.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kLayout = "ViewNPC/ViewNPCLayer.csb";
const char* const kLayer = "layer_npcview";
const char* const kPanel = "Panel_container/Panel_View";
const char* const kTitle = "Panel_container/Panel_View/Text_title";
const char* const kInfo = "Panel_container/Panel_View/Text_npcinfo";
const char* const kScript = "Panel_container/Panel_View/Text_script";
const char* const kEmblem = "Panel_container/Panel_View/Image_3";
constexpr float kScaleSeconds = 0.2f, kSmallScale = 0.2f;
constexpr float kTurnSeconds = 4;
constexpr int kShownGoods = 4;
constexpr int kYoungest = 10;

// Cuts plain spaces at both ends and leaves those inside: in "  ab " the first kept index is 2 and
// the last 3, so 3 - 2 + 1 = 2 characters remain.
std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // Text of spaces alone must leave here, as substr throws when its start lies past the end.
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// About his age, in whole tens.
int ShownAge(int npc) {
    int age = VNPC::NPCProperties[npc][NPCPropertyRow::Age];
    // The floor comes before the rounding, so an age of 7 shows as 10 and not 0; 37 shows as 30.
    if (age < kYoungest) age = kYoungest;
    return age / 10 * 10;
}

// Quest goods and the forged weapon's kind are kept out of sight.
bool HiddenGoods(int goods) {
    return goods == 10 || (goods >= 68 && goods <= 71) || (goods >= 77 && goods <= 86) ||
           (goods >= 88 && goods <= 91);
}

std::string CarriedGoods(int npc) {
    std::string text;
    for (int i = 0; i < kShownGoods; ++i) {
        // The mask takes the goods number out of the entry, and must come before both the hidden
        // check and the name lookup.
        const int goods = VNPCData::NPCGoods[npc][i] & VNPC::GoodsMask;
        if (!HiddenGoods(goods)) text += VGoodsData::GoodsName[goods] + " ";
    }
    return text;
}

// The rating reads side 1 of the battle records; every battle start loads
// both sides anew.
std::string Portrait(int npc) {
    // Order matters: the person is loaded into side 1, his level is worked out there, and only
    // then are Level and GetPerformance(1) read. This overwrites whatever side 1 held.
    VBattle::LoadNPCForBattle(npc);
    VBattle::CalPlayerLevel(1);
    const int level = VBattle::Players[1][BattlePlayer::Level];
    // Five levels share one word: 10 to 14 all give ValueLevel[2]. The name comes from
    // VUI::NPCName and not from npc, so the two must belong to the same person.
    return VUI::NPCName + "看起来约" + std::to_string(ShownAge(npc)) + "多岁\n" + "武艺看起来" +
           VLevel::ValueLevel[level / 5] + "\n" + "出手似乎" +
           VLevel::Performance[VBattle::GetPerformance(1)] + "\n" + "带着:" + CarriedGoods(npc) + "\n";
}

// One full turn each way, 4 seconds apiece. Every 8-second round ends at the angle it began with,
// so the repeat shows no jump.
void Turn(eng::Node& emblem) {
    const auto there = eng::RotateBy::create(kTurnSeconds, 360, eng::RotationAxis::Vertical);
    const auto back = eng::RotateBy::create(kTurnSeconds, -360, eng::RotationAxis::Vertical);
    emblem.runAction(eng::RepeatForever::create(eng::Sequence::create(there, back)));
}

}  // namespace

// Expects NPCID and NPCName as CreateNPCLastItem left them. The portrait is built before the host
// is checked, so side 1 of the battle records changes even when no screen opens.
void VUI::DoNPCView() {
    const int npc = NPCID;
    if (!VNPC::IsPerson(npc)) return;
    const std::string script = TrimSpaces(VNPCData::GetScript(npc));
    const std::string portrait = Portrait(npc);
    if (!popup::Host()) return;
    // A tap outside shrinks the panel to the scale it opened from; nothing is reported.
    eng::Node* layer = popup::Open(kLayout, kLayer, [] {
        popup::Close(kLayer, kPanel, eng::ScaleTo::create(kScaleSeconds, kSmallScale), nullptr);
    });
    // The person menu uses this same order, but onNPCMenuButton has removed its oldest layer
    // before calling here.
    layer->setLocalZOrder(npcmenu::kZOrder);
    LayoutNodes::Get<eng::ui::Text>(layer, kInfo).setText(portrait);
    LayoutNodes::Get<eng::ui::Text>(layer, kScript).setText(script);
    LayoutNodes::Get<eng::ui::Text>(layer, kTitle).setText(NPCName);
    Turn(LayoutNodes::Get<eng::ui::ImageView>(layer, kEmblem));
    auto& panel = LayoutNodes::Get<eng::ui::Panel>(layer, kPanel);
    panel.setScale(kSmallScale);
    panel.runAction(eng::ScaleTo::create(kScaleSeconds, 1));
}

// The victory panel: drops from the top after a won fight and lists the
// money and goods won; the battle's end hands them over when it closes.
#include <string>

#include "battle/VBattle.h"
#include "data/SoundManager.h"
#include "data/VGoodsData.h"
#include "eng/CompositeActions.h"
#include "eng/InstantActions.h"
#include "eng/IntervalActions.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kLayout = "TextPanel/TextPanelLayer.csb";
const char* const kLayer = "layer_textpanel";
const char* const kPanel = "Panel_container/Panel_text";
const char* const kInfo = "Panel_container/Panel_text/Text_info";
const char* const kSeal = "Panel_container/Panel_text/Image_1";
const char* const kWinSound = "audio/win.mp3";
constexpr float kSlideSeconds = 0.2f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPanelX = 160, kShownY = 150, kTopEdgeY = 720;

std::string WonText(int money) {
    std::string goods;
    for (int id : VBattle::WinGetGoods) {
        if (id == 0) break;
        // A number outside the table names nothing rather than reading past it.
        if (VGoodsData::IsGoods(id)) goods += VGoodsData::GoodsName[id];
        goods += ' ';
    }
    return "大获全胜!战斗获得\n金钱：" + std::to_string(money) + "\n物品：" + goods;
}

void TapAway() {
    popup::Close(kLayer, kPanel, eng::MoveTo::create(kSlideSeconds, {kPanelX, kTopEdgeY}),
                 [] { popup::Report(VUI::battleWinCallback, -1, popup::Slot::Empties); });
}

}  // namespace

void VUI::ShowBattleWin(int money, const ResultCallback& callback) {
    if (!popup::Host()) return;
    battleWinCallback = callback;
    SoundManager::Play(kWinSound);
    eng::Node* layer = popup::Open(kLayout, kLayer, TapAway);
    LayoutNodes::Get<eng::ui::Text>(layer, kInfo).setText(WonText(money));
    auto& panel = LayoutNodes::Get<eng::ui::Panel>(layer, kPanel);
    eng::Node* seal = &LayoutNodes::Get<eng::ui::ImageView>(layer, kSeal);
    panel.setPositionY(kTopEdgeY);
    // The seal lives inside the panel, so the layer's removal also ends its pulse.
    panel.runAction(eng::Sequence::create(
        eng::MoveTo::create(kSlideSeconds, {kPanelX, kShownY}), eng::CallFunc::create([seal] {
            seal->runAction(eng::Sequence::create(eng::ScaleTo::create(kPulseSeconds, 2),
                                                  eng::ScaleTo::create(kPulseSeconds, 1)));
        })));
}

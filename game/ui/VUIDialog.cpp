// The text dialog: a panel of text that drops from the top edge and leaves
// upward when tapped.
#include "data/SoundManager.h"
#include "data/VDialog.h"
#include "eng/IntervalActions.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kLayout = "Dialog/DialogLayer.csb";
const char* const kLayer = "layer_dialog";
const char* const kPanel = "Panel_container/Panel_dialog";
const char* const kText = "Panel_container/Panel_dialog/Text_dialog";
constexpr float kSlideSeconds = 0.2f;
constexpr float kPanelX = 40, kShownY = 480, kTopEdgeY = 720;

// Whichever dialog was tapped, the oldest one leaves; only a dialog opened
// with a callback reports.
void TapAway(bool reports) {
    popup::Close(kLayer, kPanel, eng::MoveTo::create(kSlideSeconds, {kPanelX, kTopEdgeY}), [reports] {
        if (reports) popup::Report(VUI::dialogCallBack, -1);
    });
}

void Open(const std::string& text, bool reports) {
    eng::Node* layer = popup::Open(kLayout, kLayer, [reports] { TapAway(reports); });
    LayoutNodes::Get<eng::ui::Text>(layer, kText).setText(text);
    auto& panel = LayoutNodes::Get<eng::ui::Panel>(layer, kPanel);
    panel.setPositionY(kTopEdgeY);
    panel.runAction(eng::MoveTo::create(kSlideSeconds, {kPanelX, kShownY}));
}

}  // namespace

void VUI::ShowDialog(const std::string& text) {
    if (!popup::Host()) return;
    Open(text, false);
}

void VUI::showDialog(int id) {
    ShowDialog(VDialog::GetDialog(id));
}

void VUI::showDialog(const std::string& text, const ResultCallback& callback) {
    if (!popup::Host()) return;
    dialogCallBack = callback;
    SoundManager::Play(popup::kOpenSound);
    Open(text, true);
}

void VUI::showDialog(int id, const ResultCallback& callback) {
    showDialog(VDialog::GetDialog(id), callback);
}

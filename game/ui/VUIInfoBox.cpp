// The info box: a question or notice with four arrows, confirm and cancel,
// unfolding sideways in the middle of the screen.
#include "data/SoundManager.h"
#include "eng/IntervalActions.h"
#include "eng/ui/Button.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kLayout = "InfoBox/InfoBoxLayer.csb";
const char* const kLayer = "layer_infobox";
const char* const kPanel = "Panel_container/Panel_infobox";
const char* const kText = "Panel_container/Panel_infobox/Text_info";
constexpr float kFoldSeconds = 0.2f;
constexpr int kCancel = 7;

struct Choice {
    const char* button;
    int code;
};
const Choice kChoices[] = {
    {"Panel_container/Panel_infobox/Button_up", 1},
    {"Panel_container/Panel_infobox/Button_down", 2},
    {"Panel_container/Panel_infobox/Button_left", 3},
    {"Panel_container/Panel_infobox/Button_right", 4},
    {"Panel_container/Panel_infobox/Button_confirm", 5},
    {"Panel_container/Panel_infobox/Button_cancel", kCancel},
};

// Folds the oldest box sideways; `after` runs once it is gone.
void Fold(std::function<void()> after) {
    popup::Close(kLayer, kPanel, eng::ScaleTo::create(kFoldSeconds, 0, 1), std::move(after));
}

// Only cancel empties the slot, so a box opened later without a callback
// cannot report to the one that was cancelled.
void Choose(int code) {
    Fold([code] {
        popup::Report(VUI::infoboxCallBack, code,
                      code == kCancel ? popup::Slot::Empties : popup::Slot::Keeps);
    });
}

}  // namespace

void VUI::InfoBox(const std::string& text, const ResultCallback& cb) {
    if (!popup::Host()) return;
    infoboxCallBack = cb;
    SoundManager::Play(popup::kOpenSound);
    // A tap outside folds the box and reports nothing.
    eng::Node* layer = popup::Open(kLayout, kLayer, [] { Fold(nullptr); });
    LayoutNodes::Get<eng::ui::Text>(layer, kText).setText(text);
    for (const Choice& choice : kChoices)
        popup::OnRelease(LayoutNodes::Get<eng::ui::Button>(layer, choice.button),
                         [code = choice.code] { Choose(code); });
    auto& panel = LayoutNodes::Get<eng::ui::Panel>(layer, kPanel);
    panel.setScaleX(0);
    panel.runAction(eng::ScaleTo::create(kFoldSeconds, 1, 1));
}

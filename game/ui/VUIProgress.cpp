// The progress box of the timed activities: a bar and a count, refreshed by
// the activity's timer, -1 when the player cancels.
#include <cstdio>
#include <string>

#include "eng/IntervalActions.h"
#include "eng/ui/Button.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "ui/ProgressTimer.h"
#include "ui/VUI.h"

namespace {

const char* const kLayout = "ProgressBar/ProgressBarLayer.csb";
const char* const kLayer = "layer_progress";
const char* const kPanel = "Panel_container/Panel_progressbar";
const char* const kBar = "Panel_container/Panel_progressbar/LoadingBar_progress";
const char* const kTitle = "Panel_container/Panel_progressbar/Text_title";
const char* const kCancel = "Panel_container/Panel_progressbar/Button_cancel";
constexpr float kUnfoldSeconds = 0.2f;

void Cancel() {
    popup::Close(kLayer, kPanel, eng::ScaleTo::create(kUnfoldSeconds, 0, 1),
                 [] { popup::Report(VUI::progressCallback, -1); });
}

void Build(const ResultCallback& callback) {
    VUI::progressCallback = callback;
    // Taps beside it do nothing: only cancel or the activity ends it.
    eng::Node* layer = popup::Open(kLayout, kLayer, nullptr);
    popup::OnRelease(LayoutNodes::Get<eng::ui::Button>(layer, kCancel), Cancel);
    auto& panel = LayoutNodes::Get<eng::ui::Panel>(layer, kPanel);
    panel.setScaleX(0);
    panel.runAction(eng::ScaleTo::create(kUnfoldSeconds, 1, 1));
}

// After a level gained the activity shows 0 of 0: an empty bar.
float Percent(int value, int max) {
    if (max == 0) return 0;
    return static_cast<float>(value) / static_cast<float>(max) * 100;
}

std::string Title(const std::string& title, int value, int max) {
    char count[32];
    std::snprintf(count, sizeof count, "(%d/%d)", value, max);
    return title + count;
}

}  // namespace

void VUI::ShowProgress(const std::string& title, int value, int max, const ResultCallback& callback) {
    if (!popup::Host()) return;
    if (!popup::Oldest(kLayer)) Build(callback);
    eng::Node* layer = popup::Oldest(kLayer);
    LayoutNodes::Get<eng::ui::LoadingBar>(layer, kBar).setPercent(Percent(value, max));
    LayoutNodes::Get<eng::ui::Text>(layer, kTitle).setText(Title(title, value, max));
}

void progress::StopTimer(const std::string& timerKey) {
    if (eng::Node* host = popup::Host()) host->unschedule(timerKey);
    popup::RemoveOldest(kLayer);
}

bool progress::Closing() {
    return popup::IsClosing(kLayer);
}

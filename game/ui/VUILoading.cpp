// The loading overlay: a spinning picture and a title that block the screen
// while the game server is asked.
#include "eng/CompositeActions.h"
#include "eng/IntervalActions.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kLayout = "Loading/LoadingLayer.csb";
const char* const kLayer = "layer_loading";
const char* const kTitle = "Panel_container/Text_title";
const char* const kSpinner = "Panel_container/Image_1";
constexpr float kTurnSeconds = 5;

}  // namespace

void VUI::ShowLoading(const std::string& title) {
    if (!popup::Host()) return;
    popup::RemoveOldest(kLayer);
    // Taps beside it do nothing: only the request's end takes it away.
    eng::Node* layer = popup::Open(kLayout, kLayer, nullptr);
    LayoutNodes::Get<eng::ui::Text>(layer, kTitle).setText(title);
    LayoutNodes::Get<eng::ui::ImageView>(layer, kSpinner)
        .runAction(eng::RepeatForever::create(eng::RotateBy::create(kTurnSeconds, 360)));
}

void VUI::HideLoading() {
    popup::RemoveOldest(kLayer);
}

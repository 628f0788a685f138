/*
 * Slides a text panel in from the top edge and out again, while popup opens and closes the layer
 * around it.
 */
#include "ui/DropDialog.h"

#include "eng/IntervalActions.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"

namespace dropdialog {

namespace {

const char* const kLayout = "Dialog/DialogLayer.csb";
const char* const kPanel = "Panel_container/Panel_dialog";
const char* const kText = "Panel_container/Panel_dialog/Text_dialog";
constexpr float kSlideSeconds = 0.2f;
constexpr float kPanelX = 40, kShownY = 480, kTopEdgeY = 720;

}  // namespace

eng::Node* Open(const std::string& layerName, const std::string& text, std::function<void()> tapAway) {
    eng::Node* layer = popup::Open(kLayout, layerName, std::move(tapAway));
    if (!layer) return nullptr;
    LayoutNodes::Get<eng::ui::Text>(layer, kText).setText(text);
    auto& panel = LayoutNodes::Get<eng::ui::Panel>(layer, kPanel);
    // Starting at 720, the panel drops 240 units to 480; MoveTo takes an absolute target, so the
    // start must be set first.
    panel.setPositionY(kTopEdgeY);
    panel.runAction(eng::MoveTo::create(kSlideSeconds, {kPanelX, kShownY}));
    return layer;
}

void Close(const std::string& layerName, std::function<void()> after) {
    // The same x and duration as on opening make the panel leave by the way it came.
    popup::Close(layerName, kPanel, eng::MoveTo::create(kSlideSeconds, {kPanelX, kTopEdgeY}),
                 std::move(after));
}

}  // namespace dropdialog

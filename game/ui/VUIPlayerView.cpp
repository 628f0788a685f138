// The status screen: four pages of the player's state, swiped sideways,
// above a slowly turning emblem.
#include "eng/CompositeActions.h"
#include "eng/IntervalActions.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/LayoutBuilder.h"
#include "eng/ui/PageView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/PlayerScreen.h"
#include "ui/PlayerViewPages.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

using eng::ui::Text;

const char* const kLayout = "PlayerView/PlayerViewLayer.csb";
const char* const kLayer = "layer_playerview";
const char* const kPages = "Panel_container/PageView_playerview";
const char* const kEmblem = "Panel_container/Image_1";
const char* const kPageLayout = "PlayerViewPage/PlayerViewPageLayer.csb";
const char* const kPage = "Panel_page";
const char* const kTitle = "Panel_page/Text_title";
const char* const kNumber = "Panel_page/Text_pagenum";
const char* const kInfo = "Panel_page/Text_info";
const eng::Vec2 kPagePlace{20, 20};
constexpr float kTurnSeconds = 5;

// Each page is filled inside its own layout, then moved into the view.
void AddPage(eng::ui::PageView& view, int index) {
    eng::Ptr<eng::ui::Widget> layout = eng::ui::loadLayout(kPageLayout);
    const playerview::Page page = playerview::PageOf(index);
    LayoutNodes::Get<Text>(layout.get(), kTitle).setText(page.title);
    LayoutNodes::Get<Text>(layout.get(), kNumber).setText(page.number);
    LayoutNodes::Get<Text>(layout.get(), kInfo).setText(page.info);
    // This reference keeps the panel alive between leaving its layout and joining the view;
    // without it, removeFromParent could drop the last one.
    eng::Ptr<eng::ui::Panel> panel(&LayoutNodes::Get<eng::ui::Panel>(layout.get(), kPage));
    panel->removeFromParent();
    // Placed before it is added, so the view keeps it inset in its slot.
    panel->setPosition(kPagePlace);
    view.addPage(panel.get());
}

void Turn(eng::Node& emblem) {
    emblem.setVisible(true);
    // A full turn one way and then the same turn back, 10 s in all. The two angles cancel out, so
    // each repeat starts from the angle the first one had.
    const auto there = eng::RotateBy::create(kTurnSeconds, 360, eng::RotationAxis::Vertical);
    const auto back = eng::RotateBy::create(kTurnSeconds, -360, eng::RotationAxis::Vertical);
    emblem.runAction(eng::RepeatForever::create(eng::Sequence::create(there, back)));
}

void CloseView() {
    // The layer may already be gone when the close is asked for; then there is nothing to shrink.
    eng::Node* layer = popup::Oldest(kLayer);
    if (!layer) return;
    // ShrinkAway is given only the page view, so the emblem is hidden first rather than left
    // standing beside the shrinking pages.
    LayoutNodes::Get<eng::ui::ImageView>(layer, kEmblem).setVisible(false);
    playerscreen::ShrinkAway(kLayer, LayoutNodes::Get<eng::ui::PageView>(layer, kPages));
}

}  // namespace

void VUI::DoPlayerView() {
    if (!popup::Host()) return;
    eng::Node* layer = popup::Open(kLayout, kLayer, CloseView);
    auto& view = LayoutNodes::Get<eng::ui::PageView>(layer, kPages);
    // The qualified kPages is the number of pages; the plain one, used above, is the layout path
    // of the page view.
    for (int i = 0; i < playerview::kPages; ++i) AddPage(view, i);
    auto& emblem = LayoutNodes::Get<eng::ui::ImageView>(layer, kEmblem);
    // Stays hidden while the pages grow; Turn shows it and starts the rotation once GrowIn calls
    // back.
    emblem.setVisible(false);
    // The callback holds a plain reference, so the emblem has to exist still when it runs.
    playerscreen::GrowIn(view, [&emblem] { Turn(emblem); });
}

// The role choice: the eight looks of a new character on pages, each an
// animated figure; confirm reports the page shown.
#include "data/VLevel.h"
#include "eng/ui/Button.h"
#include "eng/ui/PageView.h"
#include "eng/ui/Panel.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "ui/VUI.h"
#include "world/Figure.h"

namespace {

const char* const kLayout = "SelectRole/SelectRoleLayer.csb";
const char* const kLayer = "layer_selectrole";
const char* const kPages = "Panel_container/PageView_role";
const char* const kConfirm = "Panel_container/Button_confirm";
constexpr int kLooks = 8;
const eng::Size kPageSize{620, 400};
const eng::Vec2 kFigureAt{310, 60};
constexpr float kFigureScale = 3;

eng::ui::PageView& Pages(eng::Node* layer) {
    return LayoutNodes::Get<eng::ui::PageView>(layer, kPages);
}

// A page's figure is built only when the page comes into reach: building
// all eight at once would load every look before the player sees one.
void FillPage(eng::ui::Widget* page) {
    if (!page || page->getChildrenCount() > 0) return;
    // Mirrored, so the look faces into the page.
    eng::Ptr<eng::Node> look = figure::Look(page->getTag(), -kFigureScale, kFigureScale);
    look->setPosition(kFigureAt);
    page->addChild(look);
}

}  // namespace

void VUI::SelectRole(const ResultCallback& cb) {
    if (!popup::Host()) return;
    selectRoleCallback = cb;
    // Only the confirm button closes the choice.
    eng::Node* layer = popup::Open(kLayout, kLayer, nullptr);
    popup::OnRelease(LayoutNodes::Get<eng::ui::Button>(layer, kConfirm), onRoleConfirmed);
    eng::ui::PageView& pages = Pages(layer);
    pages.addEventListener(onRolePageTurned);
    for (int i = 0; i < kLooks; ++i) {
        eng::Ptr<eng::ui::Panel> page = eng::ui::Panel::create();
        page->setTouchEnabled(true);
        page->setAnchorPoint({0, 0});
        page->setPosition(0, 0);
        page->setContentSize(kPageSize);
        page->setTag(VLevel::RoleSet[i]);
        pages.addPage(page.get());
    }
    pages.scrollToPage(0);
}

void VUI::onRolePageTurned(eng::ui::PageView* pages, eng::ui::PageViewEventType type) {
    if (type != eng::ui::PageViewEventType::Turning) return;
    const int current = pages->getCurrentPageIndex();
    FillPage(pages->getPage(current));
    FillPage(pages->getPage(current + 1));
}

void VUI::onRoleConfirmed() {
    // Held until the released button's handler has returned.
    const eng::Ptr<eng::Node> layer(popup::Oldest(kLayer));
    if (!layer) return;
    const int index = Pages(layer.get()).getCurrentPageIndex();
    layer->removeFromParent();
    popup::Report(selectRoleCallback, index, popup::Slot::Empties);
}

/*
 * Runs a tabbed list screen that exists only as a named pop-up layer: no pointer to it is kept
 * here, so refreshing and closing look it up again by name. Opening adds the layer, has the
 * caller's refresh fill tab 0, then wires the list and tabs to the caller's handlers. Pick and
 * TabReleased turn those events into a row index or a tab tag, with -1 for events to ignore. The
 * selected tab lives in the caller's shown, and row contents come from VPlayer::ShowList.
 */
#include "ui/ListScreen.h"

#include "data/SoundManager.h"
#include "data/VPlayer.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/PlayerScreen.h"
#include "ui/Popup.h"

namespace listscreen {

namespace {

using eng::ui::Panel;

const char* const kPressedRow = "NPCMenu/btn_npcmenu_pressed.png";
const eng::ui::Insets kPressedRowInsets{12, 12, 12, 12};
const char* const kChecked = "checkbox_checked.png";
const char* const kUnchecked = "checkbox_normal.png";
// The list builders return the first slot x 256 + the count.
constexpr int kRowCountMask = 0xff;

// Null for an index outside the children or a child that is not a widget, so callers can skip it.
eng::ui::Widget* Tab(eng::Node& panel, int tab) {
    const auto& children = panel.getChildren();
    if (tab < 0 || tab >= int(children.size())) return nullptr;
    return dynamic_cast<eng::ui::Widget*>(children[std::size_t(tab)].get());
}

void SetShown(eng::ui::Widget* tab, bool shown) {
    if (!tab) return;
    tab->setBright(!shown);
    tab->setTouchEnabled(!shown);
}

eng::Ptr<Panel> BuildRow(const Row& item) {
    auto row = Panel::create();
    row->setContentSize({560, 50});
    row->setTouchEnabled(true);
    auto text = eng::ui::Text::create("", 32);
    text->setName("text");
    text->setTextAreaSize({490, 40});
    text->setAnchorPoint({0, 0});
    text->setPosition(70, 5);
    text->setHAlign(eng::ui::HAlign::Left);
    text->setHighlighted(true);
    text->setText(item.text);
    row->addChild(text);
    auto mark = eng::ui::ImageView::create(item.checked ? kChecked : kUnchecked);
    mark->setName("checkbox");
    // Scaled by 0.55, the 73-unit mark covers about 40 units, so from 5 it ends near 45, inside
    // the 50-unit row and clear of the text at 70.
    mark->setContentSize({73, 73});
    mark->setScale(0.55f);
    mark->setAnchorPoint({0, 0});
    mark->setPosition(5, 5);
    row->addChild(mark);
    return row;
}

}  // namespace

void Open(const Screen& screen, int& shown, void (*refresh)(int tab), eng::ui::ListView::EventCallback onPick,
          eng::ui::Widget::TouchCallback onTab) {
    if (!popup::Host()) return;
    // Copies, since the tap handler runs after Open has returned, when screen may be gone.
    const std::string layerName = screen.layer;
    const std::string panelPath = screen.panel;
    eng::Node* layer = popup::Open(screen.layout, layerName, [layerName, panelPath] {
        if (eng::Node* open = popup::Oldest(layerName))
            playerscreen::ShrinkAway(layerName, LayoutNodes::Get<Panel>(open, panelPath));
    });
    // The layer must be on the host by now, as Refresh finds it by name and otherwise does
    // nothing.
    shown = 0;
    refresh(0);
    LayoutNodes::Get<eng::ui::ListView>(layer, screen.list).addEventListener(std::move(onPick));
    auto& panel = LayoutNodes::Get<Panel>(layer, screen.panel);
    for (int i = 0; i < screen.tabs; ++i) {
        eng::ui::Widget* tab = Tab(panel, i);
        if (!tab) continue;
        tab->setTag(i);
        tab->addTouchEventListener(onTab);
    }
    playerscreen::GrowIn(panel);
}

void Refresh(const Screen& screen, int& shown, int tab, int (*search)(int after, int tab),
             Row (*rowOf)(const ShowListEntry& entry)) {
    eng::Node* layer = popup::Oldest(screen.layer);
    if (!layer) return;
    auto& panel = LayoutNodes::Get<Panel>(layer, screen.panel);
    SetShown(Tab(panel, tab), true);
    // Refreshing the tab already shown must not undo the dimming just done.
    if (shown != tab) SetShown(Tab(panel, shown), false);
    shown = tab;
    // A result of 773 is slot 3 with 5 rows (3 x 256 + 5): the mask keeps the 5, and the rows come
    // from ShowList[0] to ShowList[4].
    const int n = search(-1, tab) & kRowCountMask;
    auto& list = LayoutNodes::Get<eng::ui::ListView>(layer, screen.list);
    list.removeAllItems();
    for (int r = 0; r < n; ++r) list.insertCustomItem(BuildRow(rowOf(VPlayer::ShowList[r])).get(), r);
}

int Pick(eng::ui::ListView* list, eng::ui::ListViewEventType type) {
    if (type != eng::ui::ListViewEventType::SelectionEnd || !list) return -1;
    SoundManager::Play(popup::kButtonSound);
    const int picked = list->getCurSelectedIndex();
    const auto& rows = list->getItems();
    // Which row was pressed before is not remembered, so the loop clears every row but the picked
    // one.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* row = dynamic_cast<Panel*>(rows[i].get());
        if (!row) continue;
        if (int(i) == picked) {
            row->setBackgroundImage(kPressedRow);
            row->setBackgroundCapInsets(kPressedRowInsets);
        } else {
            row->removeBackgroundImage();
        }
    }
    return picked;
}

int TabReleased(eng::ui::Widget* tab, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Ended || !tab) return -1;
    SoundManager::Play(popup::kButtonSound);
    return tab->getTag();
}

}  // namespace listscreen

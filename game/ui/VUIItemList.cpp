// The item list: a titled panel with a scrolling column of text rows; a pick
// reports the row's index, a tap outside -1.
#include <vector>

#include "data/SoundManager.h"
#include "eng/IntervalActions.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

using eng::ui::ListView;
using eng::ui::Panel;
using eng::ui::Text;

const char* const kLayout = "ItemList/ItemListLayer.csb";
const char* const kLayer = "layer_itemlist";
const char* const kPanel = "Panel_container/Panel_itemlist";
const char* const kTitle = "Panel_container/Panel_itemlist/Text_title";
const char* const kList = "Panel_container/Panel_itemlist/ListView_item";
const char* const kPressedRow = "NPCMenu/btn_npcmenu_pressed.png";
const eng::ui::Insets kPressedRowInsets{12, 12, 12, 12};
const char* const kPickTimer = "itemlistclick";
constexpr float kPickSeconds = 0.05f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kOpeningScale = 0.1f;
constexpr float kPickedScale = 0.1f, kTappedAwayScale = 0;
// Room around the list inside the panel, on every side.
constexpr int kListMargin = 30;
// The title's band: the top margin below the frame's edge.
constexpr float kTitleHeight = 24;

// One row: a touchable 360 x 60 panel holding the item's text.
eng::Ptr<Panel> BuildRow(const std::string& item) {
    auto row = Panel::create();
    row->setContentSize({360, 60});
    row->setTouchEnabled(true);
    auto text = Text::create(item, 36);
    text->setName("text");
    text->setTextAreaSize({340, 60});
    text->setAnchorPoint({0, 0});
    text->setPosition(20, 10);
    text->setHAlign(eng::ui::HAlign::Center);
    text->setVAlign(eng::ui::VAlign::Center);
    text->setHighlighted(true);
    row->addChild(text);
    return row;
}

// Shrinks the oldest list away, then reports code.
void Shrink(float scale, int code) {
    eng::Node* layer = popup::Oldest(kLayer);
    if (!layer) return;
    LayoutNodes::Get<Text>(layer, kTitle).setVisible(false);
    popup::Close(kLayer, kPanel, eng::ScaleTo::create(kScaleSeconds, scale),
                 [code] { popup::Report(VUI::itemlistCallback, code); });
}

eng::Node* OpenList(int x, int y, const std::vector<std::string>& items, const ResultCallback& callback,
                    const std::string& title) {
    if (!popup::Host()) return nullptr;
    VUI::itemlistCallback = callback;
    eng::Node* layer = popup::Open(kLayout, kLayer, [] { Shrink(kTappedAwayScale, -1); });
    auto& panel = LayoutNodes::Get<Panel>(layer, kPanel);
    panel.setPosition(x, y);
    auto& list = LayoutNodes::Get<ListView>(layer, kList);
    list.addEventListener(VUI::onItemListSelected);
    LayoutNodes::Get<Text>(layer, kTitle).setText(title);
    for (std::size_t i = 0; i < items.size(); ++i) list.insertCustomItem(BuildRow(items[i]).get(), int(i));
    panel.setScale(kOpeningScale);
    panel.runAction(eng::ScaleTo::create(kScaleSeconds, 1));
    return layer;
}

}  // namespace

void VUI::ShowItemList(int x, int y, const std::vector<std::string>& items, const ResultCallback& callback,
                       const std::string& title) {
    OpenList(x, y, items, callback, title);
}

void VUI::ShowItemList(int x, int y, int width, int height, const std::vector<std::string>& items,
                       const ResultCallback& callback, const std::string& title) {
    eng::Node* layer = OpenList(x, y, items, callback, title);
    if (!layer) return;
    LayoutNodes::Get<Panel>(layer, kPanel).setContentSize({float(width), float(height)});
    LayoutNodes::Get<ListView>(layer, kList)
        .setContentSize({float(width - 2 * kListMargin), float(height - 2 * kListMargin)});
    // The title keeps to the panel's top margin.
    auto& titleText = LayoutNodes::Get<Text>(layer, kTitle);
    titleText.setPosition(kListMargin, height - kListMargin);
    titleText.setTextAreaSize({float(width - 2 * kListMargin), kTitleHeight});
}

// A pick shows the pressed row for a moment before the list shrinks away. A
// second pick meanwhile only presses its row: the pending timer keeps the
// first.
void VUI::onItemListSelected(eng::ui::ListView* list, eng::ui::ListViewEventType type) {
    if (type != eng::ui::ListViewEventType::SelectionEnd) return;
    SoundManager::Play(popup::kButtonSound);
    const int index = list->getCurSelectedIndex();
    eng::Ptr<Panel> row(dynamic_cast<Panel*>(list->getItem(index)));
    eng::Node* host = popup::Host();
    if (!row || !host) return;
    row->setBackgroundImage(kPressedRow);
    row->setBackgroundCapInsets(kPressedRowInsets);
    host->scheduleOnce(
        [row, index](float) {
            row->removeBackgroundImage();
            Shrink(kPickedScale, index);
        },
        kPickSeconds, kPickTimer);
}

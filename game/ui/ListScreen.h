#pragma once

#include <string>
#include <vector>

#include "data/PlayerRecords.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Widget.h"

namespace eng::ui {
class Panel;
}

// The inventory and skills screens are twins: a panel with a row of tabs
// (its first children) over a list of the player's goods or skills, each
// row a name with a mark, reopened on the first tab every time.
namespace listscreen {

struct Screen {
    const char* layout;
    const char* layer;
    const char* panel;  // path of the visible panel below the layer's root
    const char* list;   // path of the list view
    int tabs;
};

// One row: its text and whether its mark is checked.
struct Row {
    std::string text;
    bool checked;
};

// Opens the screen on the host: a tap away shrinks it and gives the main
// menu back; shown becomes 0 and refresh builds that tab; the first
// screen.tabs children of the panel get the tags 0.. and onTab. Does
// nothing without a host.
void Open(const Screen& screen, int& shown, void (*refresh)(int tab), eng::ui::ListView::EventCallback onPick,
          eng::ui::Widget::TouchCallback onTab);

// Shows tab instead of shown, which becomes tab: the tab shown is dimmed
// and takes no touches. VPlayer::ShowList is filled by search(-1, tab),
// and each entry becomes a row of rowOf(entry). Nothing when the screen is
// not open.
void Refresh(const Screen& screen, int& shown, int tab, int (*search)(int after, int tab),
             Row (*rowOf)(const ShowListEntry& entry));

// The picked row on the end of a selection, pressed and the others not;
// -1 for any other event.
int Pick(eng::ui::ListView* list, eng::ui::ListViewEventType type);

// The tag of a tab released on; -1 for any other event.
int TabReleased(eng::ui::Widget* tab, eng::ui::TouchEventType type);

}  // namespace listscreen

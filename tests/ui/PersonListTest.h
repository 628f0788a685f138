#pragma once

#include <string>
#include <vector>

#include "PopupTestKit.h"
#include "eng/ui/ListView.h"
#include "ui/VUI.h"

// The shop and lesson lists beside the person menu, reached as a player
// reaches them: the menu opened for a person, its fifth button tapped.
class PersonListTest : public PopupTest {
  protected:
    static constexpr const char* kList = "layer_itemlist/Panel_container/Panel_itemlist/ListView_item";
    static constexpr const char* kListPanel = "layer_itemlist/Panel_container/Panel_itemlist";
    static constexpr const char* kListTitle = "layer_itemlist/Panel_container/Panel_itemlist/Text_title";
    static constexpr const char* kDialogText = "layer_dialog/Panel_container/Panel_dialog/Text_dialog";

    // The map scene's part of a tap on a person, then the fifth button.
    void TapFifthOf(int npc, int menuX = 400) {
        VUI::NPCMenuX = menuX;
        VUI::CreateNPCLastItem(npc);
        VUI::DoNPCMenu();
        Frames(12);
        tk::tap(Layer("layer_npcmenu/Panel_container/Panel_npcmenu/Button_fifth"));
        Frames(12);
    }
    eng::ui::ListView* List() { return static_cast<eng::ui::ListView*>(Layer(kList)); }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        if (!List()) return rows;
        for (const auto& row : List()->getItems())
            rows.push_back(tk::textOf(row->getChildByName("text")).value_or("?"));
        return rows;
    }
    // Rows are wider than the list: touched where the list shows them.
    void TapRow(int row, int taps = 1) {
        TapInFrame({List()->worldCenter().x, List()->getItem(row)->worldCenter().y}, taps);
    }
    // Picks a row and waits out the list's close.
    void Pick(int row) {
        TapRow(row);
        Frames(18);
    }
};

#pragma once

#include <string>
#include <vector>

#include "PopupTestKit.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/Popup.h"

// The inventory and skills screens as a player sees them: tabs over a list
// of rows, each a text with a mark, and a small option pop-up per row.
class ListScreenTest : public PopupTest {
  protected:
    // The screen's layer and the paths below it.
    struct Screen {
        std::string layer, panel, list, option;
    };
    explicit ListScreenTest(Screen s) : screen(std::move(s)) {}

    eng::ui::Panel& Panel() {
        return static_cast<eng::ui::Panel&>(*Layer(screen.layer + "/" + screen.panel));
    }
    eng::ui::ListView& List() {
        return static_cast<eng::ui::ListView&>(*Layer(screen.layer + "/" + screen.list));
    }
    eng::ui::Widget& Tab(int i) {
        return static_cast<eng::ui::Widget&>(*Panel().getChildren().at(std::size_t(i)));
    }
    eng::ui::Panel& Row(int i) { return static_cast<eng::ui::Panel&>(*List().getItem(i)); }
    eng::ui::Text& RowText(int i) { return static_cast<eng::ui::Text&>(*Row(i).getChildByName("text")); }
    eng::ui::ImageView& Mark(int i) {
        return static_cast<eng::ui::ImageView&>(*Row(i).getChildByName("checkbox"));
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> texts;
        for (int i = 0; i < int(List().getItems().size()); ++i) texts.push_back(RowText(i).text());
        return texts;
    }
    // The rows whose mark is checked.
    std::vector<int> Checked() {
        std::vector<int> rows;
        for (int i = 0; i < int(List().getItems().size()); ++i)
            if (Mark(i).image() == "checkbox_checked.png") rows.push_back(i);
        return rows;
    }
    // The tab shown is the one dimmed and untouchable.
    int ShownTab(int tabs) {
        int shown = -1;
        for (int i = 0; i < tabs; ++i) {
            if (Tab(i).isBright() != Tab(i).isTouchEnabled()) ADD_FAILURE() << "tab " << i;
            if (!Tab(i).isBright()) shown = shown == -1 ? i : -2;
        }
        return shown;
    }
    void TapTab(int i) {
        tk::tap(&Tab(i));
        Frames(1);
    }
    // A tap on a row, then the option unfolds.
    void PickRow(int i) {
        tk::tap(&Row(i));
        Frames(13);
    }
    eng::Node* Option() { return host->getChildByName(screen.option); }
    // A button of the open option pop-up, then the fold.
    void Press(const std::string& button) {
        ASSERT_NE(Option(), nullptr);
        tk::tap(tk::find(Option(), button));
        Frames(13);
    }
    // Beside every panel: closes the pop-up on top.
    void TapAway() {
        TapInFrame({60, 60});
        Frames(13);
    }

    Screen screen;
};

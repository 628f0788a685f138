#pragma once

#include <algorithm>
#include <iterator>
#include <string>

#include "../ui/PopupTestKit.h"
#include "HeldGoods.h"
#include "data/VDialog.h"
#include "data/VPlayer.h"
#include "story/VTalk.h"
#include "ui/VUI.h"

// Talks to people on a pop-up host and answers their dialogs with taps.
class StoryTest : public PopupTest {
  protected:
    static constexpr int kCloth = 42;  // a garment that never stacks

    void TalkTo(int npc) {
        VUI::CreateNPCLastItem(npc);
        VTalk::Talkto(npc);
    }
    // The text of the newest dialog or info box; empty when none is open.
    std::string Said() const { return TextOf("layer_dialog", "Panel_container/Panel_dialog/Text_dialog"); }
    std::string Asked() const { return TextOf("layer_infobox", "Panel_container/Panel_infobox/Text_info"); }
    static std::string Text(int id) { return VDialog::GetDialog(id); }
    static std::string Question(const std::string& text) { return text + VTalk::confirm; }

    // Lets the newest dialog drop in, taps it away and lets it leave.
    void CloseDialog() {
        Frames(12);
        tk::tapAt({640, 200});
        Frames(12);
    }
    // Lets the newest info box unfold, releases one of its buttons and lets it fold.
    void Answer(const std::string& button = "Button_confirm") {
        Frames(12);
        tk::tap(tk::find(Newest("layer_infobox"), "Panel_container/Panel_infobox/" + button));
        Frames(12);
    }

    static void Hold(int slot, int goods, int count) { VPlayer::Goods[slot] = {goods, 0, count}; }
    // Every slot holds a garment, so no new goods finds room.
    static void FillInventory() {
        std::fill(std::begin(VPlayer::Goods), std::end(VPlayer::Goods), GoodsSlot{kCloth, 0, 1});
    }
    static int Count(int goods) { return HeldCount(goods); }

  private:
    eng::Node* Newest(const std::string& name) const {
        const auto& children = host->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->getName() == name) return it->get();
        }
        return nullptr;
    }
    std::string TextOf(const std::string& layer, const std::string& path) const {
        eng::Node* node = Newest(layer);
        return node ? tk::textOf(tk::find(node, path)).value_or("") : "";
    }
};

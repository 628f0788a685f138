#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "GameTest.h"
#include "HostScene.h"
#include "TestKit.h"
#include "battle/BUI.h"
#include "battle/VBattle.h"
#include "eng/Engine.h"
#include "eng/ui/ListView.h"
#include "world/MapScene.h"

// Both combatants as blank records: every word 0, every skill pair empty,
// life, wound cap and maximum life at 100.
inline void blankSides() {
    for (BattlePlayer& p : VBattle::Players) {
        std::fill(std::begin(p.word), std::end(p.word), 0);
        for (int k = 0; k < BattlePlayer::Slots; ++k) {
            p[BattlePlayer::SkillWord(k)] = 255;
            p[BattlePlayer::BaseWord(k)] = 255;
        }
        p[BattlePlayer::Life] = p[BattlePlayer::WoundCap] = p[BattlePlayer::MaxLife] = 100;
    }
}

// The acting side (0) and the side it acts on (1).
inline BattlePlayer& A() {
    return VBattle::Players[0];
}
inline BattlePlayer& D() {
    return VBattle::Players[1];
}
// The skill in use in a slot of the record, and its level.
inline void skill(BattlePlayer& p, int slot, int id, int level) {
    p[BattlePlayer::SkillWord(slot)] = id;
    p[BattlePlayer::SkillWord(slot) + 1] = level;
}

// The queued triples of the action under construction.
inline std::vector<std::vector<int>> queuedTriples() {
    std::vector<std::vector<int>> out;
    for (int i = VBattle::MsgHead; i < VBattle::MsgHead + VBattle::sndPos; i += 3)
        out.push_back({VBattle::sndMsg[i], VBattle::sndMsg[i + 1], VBattle::sndMsg[i + 2]});
    return out;
}

class BattleTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        blankSides();
        VBattle::InitSndMsg();
    }
    BattlePlayer& side(int s) { return VBattle::Players[s]; }
};

// A running scene whose plain layer is the map scene, so the battle layer and
// the timeline's timers have a host (the battle screen and its strip are the
// game's own layouts); time moves in 1/60 s frames.
class BattleHostTest : public HostSceneTest<BattleTest> {
  protected:
    // A battle under way: the screen shown and the flag up.
    void openBattle() {
        VBattle::IsBattleNow = 1;
        BUI::DrawBaseScreen(false);
    }
    // A node of the battle layer's container, null when missing.
    eng::Node* screenNode(const std::string& name) {
        return tk::find(host.get(), "layer_battle/Panel_container/" + name);
    }
    // The battle strip's text; nullopt while no strip is shown.
    std::optional<std::string> stripText() {
        return tk::textOf(
            tk::find(host.get(), "layer_battlebottomdialog/Panel_container/Panel_bottomdialog/Text_dialog"));
    }
    // Row i of the open item list, null when there is none.
    eng::Node* listRow(int i) {
        auto* list = dynamic_cast<eng::ui::ListView*>(
            tk::find(host.get(), "layer_itemlist/Panel_container/Panel_itemlist/ListView_item"));
        return list ? list->getItem(i) : nullptr;
    }
};

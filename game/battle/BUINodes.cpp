/*
 * Answers the battle screen's shared questions from BUI's layer and VBattle's state, keeping none
 * of its own; PlayerMayAct builds on BattleUnderWay, whose layer check must come first.
 */
#include "battle/BUINodes.h"

#include <cstdio>

#include "battle/BUI.h"
#include "battle/VBattle.h"
#include "eng/Node.h"
#include "eng/ui/Panel.h"
#include "ui/LayoutNodes.h"

namespace bui {

eng::Node& Panel() {
    return LayoutNodes::Get<eng::ui::Panel>(BUI::BattleLayer(), kContainer);
}

int PlayerSide() {
    return VBattle::Direction;
}

int RivalSide() {
    return VBattle::Direction == 0 ? 1 : 0;
}

bool BattleUnderWay() {
    return BUI::BattleLayer() && VBattle::IsBattleNow != 0;
}

bool PlayerMayAct() {
    return BattleUnderWay() && !BUI::BattleLayer()->isScheduled(kPlayerAuto);
}

// With the prefix "hits" and a text time of 1.5 the key is "hits1.500000".
std::string TextTimeKey(const char* prefix) {
    char key[64];
    std::snprintf(key, sizeof key, "%s%f", prefix, static_cast<double>(BUI::scriptSequeceTime));
    return key;
}

}  // namespace bui

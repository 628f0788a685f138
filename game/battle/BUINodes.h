#pragma once

// Names and small helpers shared by the files of the battle screen.
#include <string>

namespace eng {
class Node;
}

namespace bui {

inline constexpr const char* kLayout = "Battle/BattleLayer.csb";
inline constexpr const char* kBattleLayer = "layer_battle";
inline constexpr const char* kTextStrip = "layer_battlebottomdialog";
inline constexpr const char* kContainer = "Panel_container";
inline constexpr const char* kPlayerSprite = "player_sprite";
inline constexpr const char* kRivalSprite = "npc_sprite";
inline constexpr const char* kPlayerAuto = "playerauto";
inline constexpr const char* kButtonSound = "audio/button.mp3";

// The battle layer's "Panel_container"; only while the layer exists.
eng::Node& Panel();
// The player's side and the opponent's.
int PlayerSide();
int RivalSide();
// A battle layer on the host and a battle under way.
bool BattleUnderWay();
// The battle is under way and its last turn has been told to its end: the
// player's stun check ("playerauto") is not pending.
bool PlayerMayAct();
// A timer key of the timeline: a fixed prefix and the text time in six
// decimals, so each entry has its own key. Built from numbers only.
std::string TextTimeKey(const char* prefix);

}  // namespace bui

#pragma once

// Names in "NPCMenu/NPCMenu.csb" shared by the menu's opening and its buttons.
namespace npcmenu {

inline constexpr const char* kLayout = "NPCMenu/NPCMenu.csb";
inline constexpr const char* kLayer = "layer_npcmenu";
inline constexpr const char* kPanel = "Panel_container/Panel_npcmenu";
// The person's name that the map scene shows above the menu.
inline constexpr const char* kNameLabel = "npcname";
// Talk, look, fight, spar and the fifth; each button's index is its tag.
inline constexpr const char* kButtons[] = {
    "Panel_container/Panel_npcmenu/Button_talk", "Panel_container/Panel_npcmenu/Button_view",
    "Panel_container/Panel_npcmenu/Button_fight", "Panel_container/Panel_npcmenu/Button_spar",
    "Panel_container/Panel_npcmenu/Button_fifth"};
inline constexpr int kFifth = 4;
// The menu and the look screen sit low among the host's children.
inline constexpr int kZOrder = 2;

}  // namespace npcmenu

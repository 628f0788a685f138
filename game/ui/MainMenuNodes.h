#pragma once

// The map's main menu, shared by the map scene that opens it and the
// screens that give its buttons back when they close.
namespace mainmenu {

inline constexpr const char* kLayout = "MainMenu/MainMenuLayer.csb";
inline constexpr const char* kLayer = "layer_mainmenu";
inline constexpr const char* kContainer = "Panel_container";
inline constexpr const char* kPanel = "Panel_container/Panel_mainmenu";
inline constexpr const char* kButtons[] = {"Button_view", "Button_object", "Button_skill", "Button_function"};
// The root's tag once the menu slides away: its buttons and container then
// take nothing more.
inline constexpr int kClosingTag = -2;

}  // namespace mainmenu

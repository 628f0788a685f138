#pragma once

#include <string>

#include "data/ResultCallback.h"

// The dialog toolkit and the game's menus and screens.
class VUI {
  public:
    // Shows the death sequence after a lost fight.
    static void ShowPlayeDeath();

    // The notice and question box; reports the button's code.
    static void InfoBox(const std::string& text, const ResultCallback& cb);
    // A message strip shown until tapped.
    static void ShowBottomInfo(const std::string& text);
    // The overlay that blocks the screen while the server is asked.
    static void ShowLoading(const std::string& title);
    static void HideLoading();

    // --- person menu: who was tapped last on the map ---
    static int NPCID;
    static std::string NPCName;
    static int NPCPIC;        // tile code of the person's map picture
    static int NPCMenuX;      // x of the menu panel
    static int NPCTileIndex;  // map tag of the person's picture; -1 not on the map
    static void CreateNPCLastItem(int npc);
    // Opens the person menu for the members above.
    static void DoNPCMenu();
    static void ResetNPCMenu();
};

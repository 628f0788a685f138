#pragma once

// The dialog toolkit and the game's menus and screens.
class VUI {
  public:
    // Shows the death sequence after a lost fight.
    static void ShowPlayeDeath();
};

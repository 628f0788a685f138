#pragma once

#include <string>
#include <vector>

namespace eng {
class Node;
}

// The battle screen and its text timeline. For now it holds what the battle
// engine talks to: the text time, the weapons named in texts, the side hit
// last, a bare battle layer on the host, the end of the screen, and a log of
// the battle texts asked for.
class BUI {
  public:
    // Side whose life changed last and whose hit effect is still to come; -1 none.
    static int hit;
    // The text time in seconds: when the next entry of the timeline is due.
    static float scriptSequeceTime;
    // Goods number of each side's weapon, 0 for none.
    static int Weapon[2];

    // One battle text asked for: its kind, its number and its text time.
    struct ToldText {
        int kind;
        int id;
        float time;
    };
    static std::vector<ToldText> Told;

    // The host's child "layer_battle"; null when there is no battle screen.
    static eng::Node* BattleLayer();
    // Builds the battle layer on the host when missing; without a host nothing.
    static void DrawBaseScreen(bool keepHp);
    // Closes the screen and ends the battle; nothing once it is closed.
    static void EndBattle();
    // Puts an entry on the timeline at the text time, then moves the text
    // time on by ms; without a host nothing.
    static void ShowBottomDialog(const std::string& text, int ms);
    // One battle text of a kind, shown for 0.8 s.
    static void DrawScript(int kind, int id);

    // Back to program-start values.
    static void Reset();
};

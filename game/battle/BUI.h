#pragma once

#include <string>
#include <vector>

namespace eng {
class Node;
}

// The battle screen and its text timeline: both figures, names and bars, the
// six action buttons, the hit effects, and the strip at the bottom that
// tells every action one text after another.
class BUI {
  public:
    // Side whose life changed last and whose hit effect is still to come; -1 none.
    static int hit;
    // The text time in seconds: when the next entry of the timeline is due.
    static float scriptSequeceTime;
    // Goods number of each side's weapon, 0 for none.
    static int Weapon[2];
    // The extra battle texts (kind 3).
    static std::string additionDlg[1];

    // One battle text asked for: its kind, its number and its text time.
    struct ToldText {
        int kind;
        int id;
        float time;
    };
    static std::vector<ToldText> Told;

    // The host's child "layer_battle"; null when there is no battle screen.
    static eng::Node* BattleLayer();
    // Builds the battle layer when missing, redraws names and bars (the life
    // bars only without keepHp), binds the buttons and schedules the pending
    // hit effect. Without a host nothing.
    static void DrawBaseScreen(bool keepHp);
    // The opponent's turn, then the player's stun check once its texts ran.
    static void NextDo();
    // The player's stun check ("playerauto") once the texts queued so far ran.
    static void SchedulePlayerAuto();
    // Closes the screen and ends the battle; nothing once it is closed.
    static void EndBattle();
    // The link-battle menu of the map's corner button.
    static void ShowNetMain();

    // Puts an entry on the timeline at the text time (an empty text removes
    // the strip), then moves the text time on by ms; without a host, a
    // battle layer or a battle under way nothing.
    static void ShowBottomDialog(const std::string& text, int ms);
    // One battle text of a kind with its placeholders filled, shown for 0.8 s.
    static void DrawScript(int kind, int id);
    // The battle text of a kind and number as the acting side tells it.
    static std::string ScriptText(int kind, int id);

    // --- button and picker handlers ---
    static void onTricksButton();
    static void onTrickPicked(int row);
    static void onForceButton();
    static void onForceMenuPicked(int row);
    static void onPullPowerChosen(int value);
    static void onAttackButton();
    static void onEscapeButton();
    static void onPlayerAuto();
    // The trick list's two rows: the first two usable tricks, "" for none.
    static std::vector<std::string> TrickRows();

    // Back to program-start values.
    static void Reset();

  private:
    static void BuildLayer();
    static void BuildFigures(eng::Node& panel);
    static void DrawBars(eng::Node& panel, bool keepHp);
    static void BindButtons(eng::Node& panel);
    static void ScheduleHit();
    static void ShowHit(bool onPlayer);
    static void onShowText(const std::string& text);
    static void onHideText();
    static void OpenForceSlider(int value, int max);
    // The force slider's state while it is open.
    static int pullPowerAtOpening;
    static int pullPowerMax;
};

#pragma once

#include <string>
#include <vector>

#include "data/ResultCallback.h"
#include "eng/ui/Slider.h"

namespace eng::ui {
class ListView;
class Widget;
enum class ListViewEventType;
enum class TouchEventType;
class PageView;
enum class PageViewEventType;
}  // namespace eng::ui

// The dialog toolkit and the game's menus and screens. Pop-ups open on the
// host (MapScene::Instance) and report through the slots below: a pop-up
// stores its callback when it opens and reports through whatever its slot
// holds when it closes (see ui/Popup.h).
class VUI {
  public:
    // --- callback slots, empty at program start ---
    // Text dialog with a callback and inverse page (one slot for both).
    static ResultCallback dialogCallBack;
    static ResultCallback infoboxCallBack;
    static ResultCallback itemlistCallback;
    static ResultCallback battleWinCallback;
    static ResultCallback sliderCallback;
    static ResultCallback progressCallback;
    static ResultCallback objectOptionCallBack;
    static ResultCallback objectOptionDropConfirmCallBack;
    static ResultCallback skillOptionCallBack;
    static ResultCallback selectRoleCallback;
    static ResultCallback designPointCallback;
    static ResultCallback loginCallback;

    // Empties every slot and restarts the strip counter (program start).
    static void Reset();

    // --- text dialogs and choice pages ---
    // A text dropped from the top until tapped; silent, reports nothing.
    static void ShowDialog(const std::string& text);
    // ShowDialog with numbered dialog text id.
    static void showDialog(int id);
    // A text dialog that plays the pop-up sound and reports -1 when tapped.
    static void showDialog(const std::string& text, const ResultCallback& callback);
    static void showDialog(int id, const ResultCallback& callback);
    // A full page of numbered text id with four buttons: reports 1 up,
    // 2 down, 3 left, 4 right and -1 for a tap beside them.
    static void ShowInversDialog(int id, const ResultCallback& callback);

    // Shows the death sequence after a lost fight.
    static void ShowPlayeDeath();

    // The notice and question box: reports 1 up, 2 down, 3 left, 4 right,
    // 5 confirm and 7 cancel (which empties the slot); a tap outside
    // reports nothing.
    static void InfoBox(const std::string& text, const ResultCallback& cb);

    // --- item list: reports the picked row from 0, -1 for a tap outside ---
    // Its panel's left edge at x, centred on y.
    static void ShowItemList(int x, int y, const std::vector<std::string>& items,
                             const ResultCallback& callback, const std::string& title);
    // The same with the panel sized width x height.
    static void ShowItemList(int x, int y, int width, int height, const std::vector<std::string>& items,
                             const ResultCallback& callback, const std::string& title);
    // The list's selection handler.
    static void onItemListSelected(eng::ui::ListView* list, eng::ui::ListViewEventType type);

    // --- bottom strips and victory panel ---
    // Numbers the timers of the timed strips ("bottomdialog%d").
    static int bottomDialogCounter;
    // A message strip risen from the bottom edge until tapped; no report.
    static void ShowBottomInfo(const std::string& text);
    // The same strip, removed after ms milliseconds unless tapped away first.
    static void ShowBottomDialog(const std::string& text, int ms);
    // A timed strip's timer: removes the oldest strip, if any.
    static void onBottomDialogTimeout(float seconds);
    // The money and VBattle::WinGetGoods after a won fight; -1 when tapped.
    static void ShowBattleWin(int money, const ResultCallback& callback);

    // --- slider, progress box and loading overlay ---
    // An integer chosen in [minimum, maximum], reported on confirm.
    static void ShowSlider(const std::string& title, int value, int max, int min,
                           const ResultCallback& callback);
    // The slider's value-changed events, passed on by the host: shows the
    // whole value.
    static void slideCallback(eng::ui::Slider* sender, eng::ui::SliderEventType type);
    // Opens the progress box if none is open, then shows value of max;
    // reports -1 on cancel.
    static void ShowProgress(const std::string& title, int value, int max, const ResultCallback& callback);
    // The overlay that blocks the screen while the server is asked.
    static void ShowLoading(const std::string& title);
    static void HideLoading();

    // --- the map's main menu and its screens ---
    // Makes the main menu's buttons bright and touchable again when a screen
    // it opened closes; nothing when the menu is gone or sliding away.
    static void EnableMainMenu();
    // Status: four pages of the player's state to swipe through.
    static void DoPlayerView();

    // Inventory: the goods by kind under five tabs; a row opens the goods
    // option (use, drop), drop asks first, and every report refreshes.
    static const std::string GoodsMenu[5];
    static int playerObjectIndex;        // the tab shown
    static int playerObjectOptionIndex;  // the row last picked, into VPlayer::ShowList
    static void DoPlayerObject();
    static void updatePlayerObject(int tab);
    // Reports 5 use, 2 drop, 7 tapped away.
    static void DoPlayerObjectOption(const ResultCallback& callback);
    // Reports 5 confirm, 7 cancel or tapped away.
    static void DoPlayerObjectDropOption(const ResultCallback& callback);
    static void onObjectTabTouched(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    static void onObjectListSelected(eng::ui::ListView* list, eng::ui::ListViewEventType type);
    static void onObjectOptionResult(int code);
    static void onObjectDropResult(int code);

    // Skills: the learned skills by kind under seven tabs, the tab being the
    // kind; a row's option puts the skill into use or out of it.
    static const std::string SkillMenu[7];
    static int playerSkillIndex;        // the tab shown, which is the skill kind
    static int playerSkillOptionIndex;  // the row last picked, into VPlayer::ShowList
    static void DoPlayerSkill();
    static void updatePlayerSkill(int tab);
    // Reports 5 from its one button, 7 tapped away.
    static void DoPlayerSkillOption(const ResultCallback& callback);
    static void onSkillTabTouched(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    static void onSkillListSelected(eng::ui::ListView* list, eng::ui::ListViewEventType type);
    static void onSkillOptionResult(int code);

    // Back to program-start values.
    static void ResetPlayerScreens();

    // --- function menu and timed cultivation ---
    static const std::string FunctionMenu[6];
    static const std::string NeiliMenu[4];
    static const std::string FALIMenu[2];
    // Numbers the heals' delayed messages ("liaoshang%d").
    static int healCounter;
    static void DoFuction();
    static void onFunctionMenuPicked(int row);
    static void onNeiliMenuPicked(int row);
    static void onFaliMenuPicked(int row);
    static void onPracticeListPicked(int row);
    // Timed practice of the skill in VPlayer::Skills[slot].
    static void PracticeSkill(int slot);
    // One step of each timed activity, run by its repeating timer.
    static void onSitCrossleggedTick(float seconds);
    static void onMingSiTick(float seconds);
    static void onPracticeSkillTick(int slot);
    // Slider reports; the ceiling text depends on the value at opening.
    static void onPullPowerChosen(int value, int opened, int max);
    static void onPullMagicChosen(int value, int opened, int max);
    static void onSaveResult(int result);
    static void onExitConfirmed(int result);

    // --- character creation and login forms ---
    // What the registration form last read from its fields; never logged.
    static std::string LoginAccount;
    static std::string LoginPassword;
    static std::string LoginName;
    // The attribute screen's 臂力, 敏捷, 根骨, 悟性 and the points not yet
    // given; its caller fills them before opening it and reads them after.
    static int points[4];
    static int leftPoint;
    // Account, password and name; reports 0 on create with all three
    // filled and stays open.
    static void DoLogin(const ResultCallback& cb);
    static void onLoginCreate();
    // Eight looks on pages; reports the page shown (0 to 7) on confirm.
    static void SelectRole(const ResultCallback& cb);
    static void onRolePageTurned(eng::ui::PageView* pages, eng::ui::PageViewEventType type);
    static void onRoleConfirmed();
    // The four attributes moved between each other with sliders; reports 0
    // on confirm with no points left.
    static void DesignPoint(const ResultCallback& cb);
    static void onDesignPointConfirm();
    // The forms' values at program start.
    static void ResetForms();

    // --- person menu: who was tapped last on the map ---
    static int NPCID;
    static std::string NPCName;
    static int NPCPIC;        // tile code of the person's map picture
    static int NPCMenuX;      // x of the menu panel
    static int NPCTileIndex;  // map tag of the person's picture; -1 not on the map
    // Index into NPCMenuItem of the fifth button: 4 trade, 5 become
    // apprentice, 6 ask for teaching; below 1 no fifth button.
    static int NPCMenuLast;
    // Captions of the seven possible buttons; only 4..6 are read.
    static const std::string NPCMenuItem[7];
    // Sets NPCID, NPCName and NPCMenuLast for the person.
    static void CreateNPCLastItem(int npc);
    // Opens the person menu for the members above.
    static void DoNPCMenu();
    // The five buttons' handler; the button's tag says which it is.
    static void onNPCMenuButton(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    static void DoNPCTalk(int npc);
    // The look screen of NPCID: a short portrait with a rating.
    static void DoNPCView();
    static void ResetNPCMenu();

    // --- trade and lessons, opened by the person menu's fifth button ---
    // x of the shop and lesson lists: right of the person menu, or at 860
    // when that would leave the screen.
    static int NPCListX();
    // mode 0 buy, 1 sell; count entries of VPlayer::ShowList from 0.
    static void DoNPCDeals(int mode, int count);
    // Entries first.. of VPlayer::ShowList as a priced list at (x, y).
    static void ShowObjectBox(int x, int y, int count, int first, int mode);
    // entries[row] is the ShowList entry shown on that row.
    static void onObjectBoxPicked(int row, int mode, const std::vector<int>& entries);
    // The person's teachable skills as a list; nothing when there are none.
    static void ShowTeachList(int npc);
    // pairs[row] is the VPlayer::LearnSkills pair shown on that row.
    static void onTeachSkillPicked(int row, const std::vector<int>& pairs);
    // Timed learning of VPlayer::Skills[slot] from a teacher of that level.
    static void LearnSkills(int slot, int teacherLevel);
    static void onLearnTick(int slot, int teacherLevel);
    static void onLearnProgressClosed(int result);
    static void onLearnContinue(int result, int slot, int teacherLevel);
};

// The function menu of the map's main menu: inner force, magic, practice,
// saving and quitting.
#include <string>
#include <vector>

#include "data/StoryWords.h"
#include "data/V.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "data/VSkillData.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

const std::string VUI::FunctionMenu[6] = {"内力", "法力", "练功", "存档", "结束", "更多"};

namespace {

// "更多" is never shown.
constexpr int kShownRows = 5;
// The quit offers a save first from here (first met at 365, with steps of 5).
constexpr int kLongUnsaved = 361;
constexpr float kSaveMessageDelay = 0.1f;

const char* const kExitQuestion = "您确定要离开游戏吗?\n([确定]确认 [取消]放弃)";
const char* const kSaveFirstQuestion = "您已经很久没有存档了,存档吗?\n([确定]确认 [取消]放弃)";

void ShowPracticeList() {
    const int n = VPlayer::SearchSelfCultureSkills();
    if (n == 0) return;
    std::vector<std::string> rows;
    for (int i = 0; i < n; ++i) {
        const int skill = VPlayer::LearnSkills[i].skill;
        if (skill != VPlayer::NoSkill) rows.push_back(VSkillData::SkillName[skill]);
    }
    VUI::ShowItemList(670, 390, 320, 400, rows, &VUI::onPracticeListPicked, "");
}

// Any answer but a tap beside the box ends the game; confirm saves first.
void OnSaveFirstAnswered(int answer) {
    if (answer != 5) {
        V::ExitGame();
        return;
    }
    // A failed save shows its message and leaves the player in the game.
    V::SetSaves([](int result) {
        if (result == 0) V::ExitGame();
    });
}

void ShowSaveMessageLater(const char* key, const std::string& text) {
    if (eng::Node* host = popup::Host())
        host->scheduleOnce([text](float) { VUI::ShowBottomInfo(text); }, kSaveMessageDelay, key);
}

}  // namespace

void VUI::DoFuction() {
    const std::vector<std::string> rows(FunctionMenu, FunctionMenu + kShownRows);
    ShowItemList(670, 380, 180, 410, rows, &VUI::onFunctionMenuPicked, "");
}

void VUI::onFunctionMenuPicked(int row) {
    // Its button dimmed itself when it opened this menu.
    EnableMainMenu();
    switch (row) {
        case 0:
            ShowItemList(670, 390, 180, 330, std::vector<std::string>(NeiliMenu, NeiliMenu + 4),
                         &VUI::onNeiliMenuPicked, "");
            break;
        case 1:
            ShowItemList(670, 390, 180, 280, std::vector<std::string>(FALIMenu, FALIMenu + 2),
                         &VUI::onFaliMenuPicked, "");
            break;
        case 2:
            ShowPracticeList();
            break;
        case 3:
            V::SaveGame(&VUI::onSaveResult);
            break;
        case 4:
            InfoBox(kExitQuestion, &VUI::onExitConfirmed);
            break;
        default:
            break;
    }
}

void VUI::onPracticeListPicked(int row) {
    if (row < 0) return;
    const int slot = VPlayer::GetSkillPos(VPlayer::LearnSkills[row].skill);
    if (slot != -1) PracticeSkill(slot);
}

void VUI::onSaveResult(int result) {
    if (result == 0)
        ShowSaveMessageLater("savesuccess", "存档成功!");
    else
        ShowSaveMessageLater("savefail", "存档间隔五分钟，请稍后再存！");
}

void VUI::onExitConfirmed(int result) {
    if (result != 5) return;
    if (VCore::RamStory[RamWord::SaveCounter] < kLongUnsaved) {
        V::ExitGame();
        return;
    }
    InfoBox(kSaveFirstQuestion, &OnSaveFirstAnswered);
}

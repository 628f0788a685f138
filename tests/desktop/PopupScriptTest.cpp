#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "MapScriptKit.h"
#include "battle/VBattle.h"
#include "data/VLevel.h"
#include "ui/VUI.h"

namespace {

// Nothing a player can do on map 0 opens these pop-ups yet (the person
// menu's talk comes with the stories), so this host opens map 0 as the
// game's start does, opens the first pop-up of a flow and plays the script
// named in VORNA_POPUP_SCRIPT against it, screenshots and all.
class PopupScript : public MapScriptTest {
  protected:
    bool PlayOnMapZero(const std::function<void()>& open) {
        return MapScriptTest::PlayOnMapZero("VORNA_POPUP_SCRIPT", open);
    }
    // What the game would do later, at a time of the script.
    static void After(float seconds, const std::string& key, std::function<void()> act) {
        MapScene::Instance->scheduleOnce([act = std::move(act)](float) { act(); }, seconds, key);
    }
};

TEST_F(PopupScript, TextDialogThenChoicePageOnMapZero) {
    int chosen = 0;
    if (!PlayOnMapZero([&chosen] {
            VUI::showDialog(
                88, [&chosen](int) { VUI::ShowInversDialog(112, [&chosen](int code) { chosen = code; }); });
        }))
        GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(chosen, 3) << "the left button was tapped";
}

// An offer to travel: its confirm opens the travel list of nine towns.
TEST_F(PopupScript, InfoBoxThenItemListOnMapZero) {
    std::vector<int> reports;
    const std::vector<std::string> towns(std::begin(VLevel::FlyMapName), std::end(VLevel::FlyMapName));
    if (!PlayOnMapZero([&] {
            VUI::InfoBox("要施展轻功前往别处吗？", [&](int code) {
                reports.push_back(code);
                if (code == 5)
                    VUI::ShowItemList(
                        320, 400, 320, 340, towns, [&](int row) { reports.push_back(row); }, "");
            });
        }))
        GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(reports, (std::vector<int>{5, 8})) << "confirmed, then the last town picked";
}

// A timed strip, then a won fight's panel whose report opens the force
// slider; the chosen force fills a progress box, and its cancel is followed
// by a server request that fails.
TEST_F(PopupScript, StripsVictorySliderProgressAndOverlayOnMapZero) {
    int chosen = -1;
    if (!PlayOnMapZero([&chosen] {
            VUI::ShowBottomDialog("你必须选择你要用的内功心法", 1500);
            After(1.8f, "victory", [&chosen] {
                VBattle::WinGetGoods[0] = 5;
                VBattle::WinGetGoods[1] = 9;
                VUI::ShowBattleWin(120, [&chosen](int) {
                    VUI::ShowSlider("加力", 12, 30, 10, [&chosen](int force) {
                        chosen = force;
                        VUI::ShowProgress("打坐", force, 60, [](int) {
                            VUI::ShowLoading("正在登录...");
                            After(1, "reply", [] {
                                VUI::HideLoading();
                                VUI::ShowBottomInfo("网络连接失败");
                            });
                        });
                        After(0.5f, "sitting", [] { VUI::ShowProgress("打坐", 45, 60, ResultCallback()); });
                    });
                });
            });
        }))
        GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(chosen, 20) << "the thumb was dragged to 20";
}

}  // namespace

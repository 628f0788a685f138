#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "MapScriptKit.h"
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

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "GameAssets.h"
#include "SdlFixture.h"
#include "data/GameReset.h"
#include "data/VLevel.h"
#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/script/ScriptParser.h"
#include "eng/script/ScriptRunner.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

namespace {

// Nothing a player can do on map 0 opens these pop-ups yet (the person
// menu's talk comes with the stories), so this host opens map 0 as the
// game's start does, opens the first pop-up of a flow and plays the script
// named in VORNA_POPUP_SCRIPT against it, screenshots and all.
class PopupScript : public SdlTest {
  protected:
    void SetUp() override {
        ResetGameState();
        SdlTest::SetUp();
        eng::Assets::setRoots(gameAssetFolders());
    }
    void TearDown() override {
        MapScene::Instance = nullptr;
        SdlTest::TearDown();
        ResetGameState();
    }

    // Opens map 0, lets open() show the flow's first pop-up, then plays the
    // script; false when there is no script to play.
    bool PlayOnMapZero(const std::function<void()>& open) {
        const char* file = std::getenv("VORNA_POPUP_SCRIPT");
        if (!file) return false;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const eng::script::ParseResult parsed = eng::script::parseScript(text.str());
        EXPECT_TRUE(parsed.ok()) << file;

        eng::Director::get().replaceScene(MapScene::createScene(0, 100, MapScene::kFacingRight, 0));
        eng::Director::get().runFrame(0);
        EXPECT_TRUE(MapScene::Instance);
        if (!parsed.ok() || !MapScene::Instance) return true;
        // The script names nodes from here.
        MapScene::Instance->setName("map");
        open();
        const eng::script::RunResult result = eng::script::ScriptRunner(*backend_).run(parsed.script);
        EXPECT_EQ(result.exitCode, 0) << result.message;
        return true;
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

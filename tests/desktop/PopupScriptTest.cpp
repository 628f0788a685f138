#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "GameAssets.h"
#include "SdlFixture.h"
#include "data/GameReset.h"
#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/script/ScriptParser.h"
#include "eng/script/ScriptRunner.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

namespace {

// Nothing a player can do on map 0 opens a dialog yet (the person menu's
// talk comes with the stories), so this host opens map 0 as the game's start
// does, drops a text dialog whose report opens a choice page, and plays the
// script named in VORNA_POPUP_SCRIPT against it, screenshots and all.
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
};

TEST_F(PopupScript, TextDialogThenChoicePageOnMapZero) {
    const char* file = std::getenv("VORNA_POPUP_SCRIPT");
    if (!file) GTEST_SKIP() << "only as the scripted run";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const eng::script::ParseResult parsed = eng::script::parseScript(text.str());
    ASSERT_TRUE(parsed.ok()) << file;

    eng::Director::get().replaceScene(MapScene::createScene(0, 100, MapScene::kFacingRight, 0));
    eng::Director::get().runFrame(0);
    ASSERT_TRUE(MapScene::Instance);
    // The script names nodes from here.
    MapScene::Instance->setName("map");

    int chosen = 0;
    VUI::showDialog(88,
                    [&chosen](int) { VUI::ShowInversDialog(112, [&chosen](int code) { chosen = code; }); });
    const eng::script::RunResult result = eng::script::ScriptRunner(*backend_).run(parsed.script);
    EXPECT_EQ(result.exitCode, 0) << result.message;
    EXPECT_EQ(chosen, 3) << "the left button was tapped";
}

}  // namespace

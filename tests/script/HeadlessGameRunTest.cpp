// The game's scripted runs on the headless back end: the same scripts the
// desktop plays (tests/desktop/data), with the same start-up, so each
// screen's run also holds without a display and without pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "GameAssets.h"
#include "GameTest.h"
#include "TestKit.h"
#include "app/AppStart.h"
#include "app/StartOnMap.h"
#include "eng/Application.h"
#include "eng/Assets.h"
#include "eng/script/ScriptParser.h"
#include "eng/script/ScriptRunner.h"

namespace {

std::string desktopScript(const std::string& name) {
    std::ifstream in(std::string(VORNA_SOURCE_DIR) + "/tests/desktop/data/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HeadlessGame : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        tk::startEngine();
        eng::Assets::setRoots(gameAssetFolders());
    }
    void TearDown() override {
        tk::stopEngine();
        GameTest::TearDown();
    }
    // Starts the game as the program does (on a map when map >= 0) and plays
    // the script text on the headless back end.
    eng::script::RunResult play(const std::string& script, int map = -1) {
        const eng::script::ParseResult parsed = eng::script::parseScript(script);
        EXPECT_TRUE(parsed.ok());
        vorna_app_init();
        eng::Application* app = eng::Application::instance();
        EXPECT_TRUE(app && app->launch() && tk::backend().hasView());
        if (map >= 0) StartOnMap(map);
        return eng::script::ScriptRunner(tk::backend()).run(parsed.script);
    }
};

struct RunCase {
    const char* name;
    const char* script;
    int map;
    const char* failure;  // empty: the run passes
};

class HeadlessGameRun : public HeadlessGame, public ::testing::WithParamInterface<RunCase> {};

TEST_P(HeadlessGameRun, PlaysAsOnTheDesktop) {
    const RunCase& c = GetParam();
    const eng::script::RunResult r = play(desktopScript(c.script), c.map);
    if (*c.failure) {
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.message.rfind(c.failure, 0), 0u) << r.message;
    } else {
        EXPECT_EQ(r.exitCode, 0) << r.message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    DesktopScripts, HeadlessGameRun,
    ::testing::Values(RunCase{"LogoToTitle", "logo_to_title.vs", -1, ""},
                      RunCase{"WrongText", "wrong_text.vs", -1, "line 3: expect-text Text_title: no node"},
                      RunCase{"MapWalk", "map_walk.vs", 0, ""}, RunCase{"MapExits", "map_exits.vs", 0, ""},
                      RunCase{"NpcMenu", "npc_menu.vs", 0, ""}, RunCase{"ShopBuy", "shop_buy.vs", 3, ""},
                      RunCase{"ShopSell", "shop_sell.vs", 6, ""},
                      RunCase{"BegAccepted", "beg_accepted.vs", 24, ""},
                      RunCase{"BegRefused", "beg_refused.vs", 25, ""},
                      RunCase{"VisitErrand", "visit_errand.vs", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The logo's picture loads finish by game time: however a script cuts its
// waits, the same time waited shows the same screen.
TEST_F(HeadlessGame, AScriptsOutcomeDependsOnlyOnTheTimeWaited) {
    std::string hundredths;
    for (int i = 0; i < 240; ++i) hundredths += "wait 0.01\n";
    const std::string check = "expect-picture startpage/logo.png\n";
    const eng::script::RunResult cut = play(hundredths + check);
    EXPECT_EQ(cut.exitCode, 0) << cut.message;
    TearDown();
    SetUp();
    const eng::script::RunResult whole = play("wait 2.4\n" + check);
    EXPECT_EQ(whole.exitCode, 0) << whole.message;
}

}  // namespace

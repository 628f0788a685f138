// Start-up as the platform drives it: the start function, the start-up
// questions to GameApp, background and foreground, and ending the game.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "AppTestKit.h"
#include "app/AppStart.h"
#include "app/GameApp.h"
#include "app/LogoScene.h"
#include "app/StartPage.h"
#include "data/V.h"
#include "eng/HeadlessBackend.h"
#include "eng/Log.h"

namespace {

// The engine reset at the end of each test puts the log sink back.
using StartUpTest = AppTest;

TEST_F(StartUpTest, StartFunctionWritesOneDebugLineUnderMainAndCreatesTheApp) {
    // Priority, tag and text of each log line, in the order written.
    std::vector<std::tuple<eng::LogPriority, std::string, std::string>> lines;
    eng::setLogSink([&](eng::LogPriority p, const std::string& tag, const std::string& text) {
        lines.emplace_back(p, tag, text);
    });
    vorna_app_init();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::get<0>(lines[0]), eng::LogPriority::Debug);
    EXPECT_EQ(std::get<1>(lines[0]), "main");
    EXPECT_EQ(std::get<2>(lines[0]), "vorna_app_init");
    EXPECT_NE(dynamic_cast<GameApp*>(eng::Application::instance()), nullptr);

    // The platform goes on with the start-up questions; nothing more is logged.
    ASSERT_TRUE(eng::Application::instance()->launch());
    // The title is asked for at 3.8 s, so 5 s leaves time for the switch and its short fade.
    tk::advance(5);
    EXPECT_EQ(lines.size(), 1u);
    // By then every tile picture has arrived and the title scene runs.
    eng::Scene* scene = director().getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<StartPage*>(scene->getChildren()[0].get()), nullptr);
}

TEST_F(StartUpTest, LaunchSetsTheViewAndAsksForTheDrawingContext) {
    GameApp app;
    ASSERT_TRUE(app.launch());
    const eng::ContextAttributes& c = director().getContextAttributes();
    // Compared as one tuple, so a failure shows all six sizes together.
    EXPECT_EQ(std::make_tuple(c.red, c.green, c.blue, c.alpha, c.depth, c.stencil),
              std::make_tuple(8, 8, 8, 8, 24, 8));
    EXPECT_EQ(director().getDesignSize().width, 1280);
    EXPECT_EQ(director().getDesignSize().height, 720);
    EXPECT_EQ(director().getResolutionPolicy(), eng::ResolutionPolicy::ExactFit);
    EXPECT_FALSE(director().isDisplayStats());
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
    ASSERT_NE(director().getRunningScene(), nullptr);
    ASSERT_EQ(director().getRunningScene()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<LogoScene*>(director().getRunningScene()->getChildren()[0].get()), nullptr);
}

TEST_F(StartUpTest, ViewIsMadeOnlyWhereThePlatformHasNone) {
    struct Case {
        bool viewExists;
        std::string title, expected;
    };
    // Without a view the app makes one under its own title; where the platform brings one, launch
    // must leave that view and its title alone.
    for (const Case& c : {Case{false, "", "Vorna Game"}, Case{true, "Android view", "Android view"}}) {
        // Each case needs a fresh engine. The backend has to be in place before launch, which is
        // when the app finds out whether a view exists.
        tk::startEngine();
        director().setBackend(std::make_unique<eng::HeadlessBackend>(c.viewExists, c.title));
        GameApp app;
        ASSERT_TRUE(app.launch());
        EXPECT_TRUE(director().hasView());
        EXPECT_EQ(director().backend()->viewTitle(), c.expected);
    }
}

TEST_F(StartUpTest, BackgroundStopsTheFrameLoopAndTheLogoGoesOnWhereItWas) {
    GameApp app;
    app.launch();
    // Kept to compare by address later: the same layer must still be there after the time in the
    // background.
    eng::Node* layer = director().getRunningScene()->getChildren().at(0).get();
    auto* logo = dynamic_cast<LogoScene*>(layer);
    ASSERT_NE(logo, nullptr);
    eng::Node* picture = logo->getChildren().at(0).get();

    tk::advance(1.5);
    const int opacity = picture->getOpacity();
    const int loads = logo->finishedLoads();
    // Half of the 3 s fade: 255 x 1.5 / 3 = 127.5. The margin of 3 covers the step of a single
    // frame.
    EXPECT_NEAR(opacity, 128, 3);

    app.enterBackground();
    EXPECT_FALSE(director().isAnimating());
    // Ten seconds would be enough to finish both the fade and the loads if frames still ran.
    tk::advance(10);
    EXPECT_EQ(picture->getOpacity(), opacity);
    EXPECT_EQ(logo->finishedLoads(), loads);
    EXPECT_EQ(director().getRunningScene()->getChildren().at(0).get(), layer);

    app.enterForeground();
    EXPECT_TRUE(director().isAnimating());
    tk::advance(0.75);
    // 1.5 + 0.75 = 2.25 s of the fade, 255 x 0.75 = 191. The ten seconds in the background are not
    // made up for; otherwise the logo would be at 255.
    EXPECT_NEAR(picture->getOpacity(), 191, 3);
    EXPECT_GT(logo->finishedLoads(), loads);
}

TEST_F(StartUpTest, ExitGameAsksTheLoopToEndAndTheCallerGoesOn) {
    bool after = false;
    // Ending is only a request to the director: the call returns, and code after it still runs, so
    // callers must not count on it to stop them.
    V::ExitGame();
    after = true;
    EXPECT_TRUE(director().isEnding());
    EXPECT_TRUE(after);
}

}  // namespace

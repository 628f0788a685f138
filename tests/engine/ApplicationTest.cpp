/*
 * Takes an application object through launch, background and return, and checks the order of its
 * hooks. Each hook adds a word to one shared string, so a single comparison proves the whole
 * sequence, with the context attributes set before launching.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestKit.h"
#include "eng/Engine.h"

using namespace eng;

namespace {

struct App : Application {
    // Must point to a string before launch() is called, since every hook writes through it.
    std::string* log;
    void initContextAttributes() override {
        *log += "attrs;";
        ContextAttributes a;
        a.depth = 16;
        Director::get().setContextAttributes(a);
    }
    bool applicationDidFinishLaunching() override {
        *log += "launched;";
        return true;
    }
    void applicationDidEnterBackground() override {
        *log += "background;";
        // The hooks themselves stop and start the director, which is what the isAnimating checks
        // see.
        Director::get().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        *log += "foreground;";
        Director::get().startAnimation();
    }
};

class ApplicationStart : public tk::EngineTest {};

TEST_F(ApplicationStart, AttributesThenLaunchingThenBackgroundAndBack) {
    std::string log;
    App app;
    app.log = &log;
    EXPECT_EQ(Application::instance(), &app);
    EXPECT_TRUE(app.launch());
    app.enterBackground();
    EXPECT_FALSE(director().isAnimating());
    app.enterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(log, "attrs;launched;background;foreground;");
    EXPECT_EQ(director().getContextAttributes().depth, 16);
}

}  // namespace

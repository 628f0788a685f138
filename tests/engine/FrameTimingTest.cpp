#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "RunningSceneTest.h"
#include "eng/Engine.h"

using namespace eng;

namespace {

class FrameTiming : public RunningSceneTest {
  protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        runScene();
    }
    std::uint64_t frame() { return director().frameCount(); }
};

// A node that calls `step` from its per-frame step.
struct Stepper : Node {
    std::function<void(float)> step;
    void update(float seconds) override {
        if (step) step(seconds);
    }
};

TEST_F(FrameTiming, OneSecondIsSixtyWholeFramesOfOneSixtieth) {
    // A walker moving 300 px a second in whole pixels per frame: 5 px in
    // every frame of 1/60 s, so 300 px in one second.
    auto walker = create<Stepper>();
    int walked = 0;
    int frames = 0;
    walker->step = [&](float seconds) {
        walked += static_cast<int>(std::floor(300 * seconds));
        ++frames;
    };
    scene->addChild(walker);
    walker->scheduleUpdate();
    tk::advance(1.0);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(walked, 300);
    EXPECT_EQ(now(), 1000000);
}

TEST_F(FrameTiming, AnHourIs216000FramesAndATimerOfAHundredthFires360000Times) {
    int fired = 0;
    scene->schedule([&](float) { ++fired; }, 0.01f, "tick");
    tk::advance(3600);
    EXPECT_EQ(frame(), 216000u);
    EXPECT_EQ(now(), 3600000000LL);
    EXPECT_EQ(fired, 360000);
}

TEST_F(FrameTiming, FrameEndsLieOnTheRoundedGrid) {
    // Frame n ends at n x 1,000,000 / 60 us, rounded.
    tk::advance(0.01);  // a short frame to 10000, then back on the grid
    EXPECT_EQ(now(), 10000);
    tk::backend().runOneFrame();
    EXPECT_EQ(now(), 16667);
    tk::backend().runOneFrame();
    EXPECT_EQ(now(), 33333);
    tk::backend().runOneFrame();
    EXPECT_EQ(now(), 50000);
}

// Starts a 0.2 s delay-then-call action and a 0.2 s timer at the same
// moment; both write down the frame they end in.
struct Together {
    std::uint64_t actionFrame = 0, timerFrame = 0;
    void start(Node* on) {
        Director& d = Director::get();
        on->runAction(Sequence::create(DelayTime::create(0.2f),
                                       CallFunc::create([this, &d] { actionFrame = d.frameCount(); })));
        on->scheduleOnce([this, &d](float) { timerFrame = d.frameCount(); }, 0.2f, "together");
    }
};

enum class Origin { Touch, MainLoop, PerFrameStep, TimerCallBack };

struct OriginCase {
    const char* name;
    Origin origin;
};

class StartedInsideAFrame : public FrameTiming, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(StartedInsideAFrame, ActionAndTimerOfEqualLengthEndInTheSameFrame) {
    auto host = create<Stepper>();
    host->setContentSize({100, 100});
    scene->addChild(host);
    Together t;
    bool started = false;
    auto startOnce = [&] {
        if (started) return;
        started = true;
        t.start(host.get());
    };
    // Everything starts a little after 0.05 s, inside the fourth frame.
    tk::advance(0.0501);
    switch (GetParam().origin) {
        case Origin::Touch: {
            auto l = TouchListener::create();
            l->onBegan = [&](const Touch&) {
                startOnce();
                return true;
            };
            host->addTouchListener(l);
            tk::touchBegan({50, 50});
            break;
        }
        case Origin::MainLoop:
            director().runOnMainLoop(startOnce);
            break;
        case Origin::PerFrameStep:
            host->step = [&](float) { startOnce(); };
            host->scheduleUpdate();
            break;
        case Origin::TimerCallBack:
            host->scheduleOnce([&](float) { startOnce(); }, 0.005f, "starter");
            break;
    }
    tk::advance(0.5);
    ASSERT_TRUE(started);
    EXPECT_NE(t.actionFrame, 0u);
    EXPECT_EQ(t.actionFrame, t.timerFrame);
}

INSTANTIATE_TEST_SUITE_P(Origins, StartedInsideAFrame,
                         ::testing::Values(OriginCase{"TouchHandler", Origin::Touch},
                                           OriginCase{"MainLoopWork", Origin::MainLoop},
                                           OriginCase{"PerFrameStep", Origin::PerFrameStep},
                                           OriginCase{"TimerCallBack", Origin::TimerCallBack}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTiming, ACloseStartedByATouchReportsAfterItsFullLength) {
    // A close of 0.2 s started by a tap reports 0.2 s after the touch.
    auto button = Node::create();
    button->setContentSize({100, 100});
    scene->addChild(button);
    Micros touchedAt = -1, reportedAt = -1;
    auto l = TouchListener::create();
    l->onBegan = [&](const Touch&) {
        touchedAt = now();
        button->runAction(
            Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { reportedAt = now(); })));
        return true;
    };
    button->addTouchListener(l);
    tk::advance(0.05);
    tk::touchBegan({50, 50});
    tk::advance(0.5);
    EXPECT_EQ(reportedAt - touchedAt, toMicros(0.2));
}

}  // namespace

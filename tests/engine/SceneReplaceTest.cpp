/*
 * Drives the director frame by frame and checks when a queued change becomes visible: a replaced
 * scene, a fade, a request to end, and work put on the main-loop queue. Probe stands in for real
 * content, and its steps, timer calls and touches tell which of two scenes is live at a given
 * moment. SceneReplace starts with one Probe already running, while MainLoop starts from the bare
 * engine. Time is moved through the test kit, so the expected counts follow from the amounts
 * passed to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestKit.h"
#include "eng/Engine.h"

using namespace eng;

namespace {

// A scene that counts its per-frame steps, timer calls and touches.
struct Probe : Scene {
    int steps = 0, ticks = 0, touches = 0;
    bool init() override {
        Scene::init();
        scheduleUpdate();
        schedule([this](float) { ++ticks; }, 0.05f, "tick");
        auto l = TouchListener::create();
        l->onBegan = [this](const Touch&) {
            ++touches;
            return true;
        };
        addTouchListener(l);
        return true;
    }
    void update(float) override { ++steps; }
};

class SceneReplace : public tk::EngineTest {
  protected:
    void SetUp() override {
        tk::EngineTest::SetUp();
        first = eng::create<Probe>();
        director().runWithScene(first);
    }
    // Holds the one reference the test itself owns; the fade test counts on this when it expects 1
    // once the director has let go.
    Ptr<Probe> first;
};

TEST_F(SceneReplace, TakesEffectAtTheStartOfTheNextFrame) {
    auto second = eng::create<Probe>();
    director().replaceScene(second, 0);
    EXPECT_EQ(director().getRunningScene(), first.get());
    tk::runFrame();
    EXPECT_EQ(director().getRunningScene(), second.get());
    EXPECT_FALSE(first->isRunning());
}

TEST_F(SceneReplace, FadePausesTheOldSceneRunsTheNewOneAndBlocksTouches) {
    // Gives the old scene some steps and ticks first, so unchanged counts later mean it was paused
    // and not that it had yet to run.
    tk::advance(0.1);
    const int oldSteps = first->steps, oldTicks = first->ticks;
    auto second = eng::create<Probe>();
    director().replaceScene(second, 0.6f);
    tk::runFrame();
    ASSERT_TRUE(director().isFading());
    const eng::Micros fadeStart = director().now();
    tk::tapAt({10, 10});  // takes two frames
    // The tap has used up part of the time, so only the rest is added, which lands exactly 0.3 s
    // after fadeStart, the middle of the 0.6 s fade. With the 0.05 s timer that gives 0.3 / 0.05 =
    // 6 ticks.
    tk::backend().advanceMicros(fadeStart + eng::toMicros(0.3) - director().now());
    EXPECT_EQ(first->steps, oldSteps);
    EXPECT_EQ(first->ticks, oldTicks);
    EXPECT_GT(second->steps, 0);
    EXPECT_EQ(second->ticks, 6);  // runs from the start of the fade
    EXPECT_EQ(first->touches + second->touches, 0);
    // First half shows the old scene going dark, the second the new one.
    EXPECT_EQ(tk::backend().lastFrame().veil, 1.0f);

    tk::advance(0.3);
    EXPECT_FALSE(director().isFading());
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(first->refCount(), 1);  // only this test holds it now
    EXPECT_EQ(director().scheduler().timerCount(), 1u);
    tk::tapAt({10, 10});
    EXPECT_EQ(second->touches, 1);
}

TEST_F(SceneReplace, ReplaceDuringAFadeIsAppliedWhenItEnds) {
    auto second = eng::create<Probe>();
    auto third = eng::create<Probe>();
    director().replaceScene(second, 0.1f);
    tk::advance(0.05);
    director().replaceScene(third, 0.1f);
    // 0.05 + 0.03 = 0.08 s is still inside the first 0.1 s fade, so the third scene has to wait;
    // the next 0.04 s passes 0.1 s.
    tk::advance(0.03);
    EXPECT_EQ(director().getRunningScene(), second.get());
    tk::advance(0.04);  // the first fade is over: the second starts
    EXPECT_EQ(director().getRunningScene(), third.get());
    EXPECT_TRUE(director().isFading());
    tk::advance(0.2);
    EXPECT_FALSE(director().isFading());
    EXPECT_FALSE(second->isRunning());
}

TEST_F(SceneReplace, TouchInProgressIsCancelledWhenTheSceneChanges) {
    std::vector<std::string> log;
    auto l = TouchListener::create();
    l->onBegan = [](const Touch&) { return true; };
    l->onEnded = [&](const Touch&) { log.push_back("ended"); };
    l->onCancelled = [&](const Touch&) { log.push_back("cancelled"); };
    first->addTouchListener(l);
    tk::touchBegan({5, 5});
    director().replaceScene(eng::create<Probe>(), 0.1f);
    tk::runFrame();
    // The finger lifts after the cancel, and the listener must not hear of it: a touch ends in
    // either ended or cancelled, not both.
    tk::touchEnded({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled"}));
}

TEST_F(SceneReplace, EndingTheLoopOnlySetsAFlag) {
    bool after = false;
    director().runOnMainLoop([&] {
        director().end();
        after = true;
    });
    tk::runFrame();
    EXPECT_TRUE(after);
    EXPECT_TRUE(director().isEnding());
}

TEST_F(SceneReplace, ViewIsMadeOnlyWhenNoneExists) {
    director().createViewIfMissing("Vorna Game");
    EXPECT_EQ(tk::backend().viewTitle(), "Vorna Game");
    auto& b = tk::startEngine(true);
    director().createViewIfMissing("Vorna Game");
    EXPECT_EQ(b.viewTitle(), "");
}

class MainLoop : public tk::EngineTest {};

TEST_F(MainLoop, FirstInFirstOutAndWorkQueuedWhileRunningWaitsAFrame) {
    std::vector<int> order;
    director().runOnMainLoop([&] {
        order.push_back(1);
        // Queued while the queue is being run, so it goes into the next frame's batch; otherwise
        // work that queues itself again would keep one frame from finishing.
        director().runOnMainLoop([&] { order.push_back(3); });
    });
    director().runOnMainLoop([&] { order.push_back(2); });
    tk::runFrame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    tk::runFrame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainLoop, PhasesRunInTheFixedOrder) {
    auto scene = Scene::create();
    director().runWithScene(scene);
    std::vector<std::string> log;
    struct Stepper : Node {
        std::vector<std::string>* log;
        void update(float) override { log->push_back("step"); }
    };
    auto s = eng::create<Stepper>();
    s->log = &log;
    scene->addChild(s);
    s->scheduleUpdate();
    auto l = TouchListener::create();
    l->onBegan = [&](const Touch&) {
        log.push_back("input");
        return true;
    };
    scene->addTouchListener(l);
    director().addBackgroundPoller([&] { log.push_back("background"); });
    director().runOnMainLoop([&] { log.push_back("queue"); });
    // A delay of 0 makes the timer due in the very next frame, together with the other phases. The
    // set-up order here differs from the expected order, so the log shows the phases and not the
    // order of registration.
    s->scheduleOnce([&](float) { log.push_back("timer"); }, 0, "t");
    s->runAction(CallFunc::create([&] { log.push_back("action"); }));
    tk::backend().queueTouch(TouchPhase::Began, 0, {1, 1});
    tk::advance(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "background", "queue", "step", "timer", "action"}));
}

}  // namespace

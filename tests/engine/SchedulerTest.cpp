/*
 * Pins down when timers fire, in what order, and what cancelling, removing or detaching a node
 * does to them. Every test starts with a running scene that holds one layer, then moves time by
 * chosen amounts and looks at counts, the shared log or the engine time noted inside a call-back.
 * Several amounts stop just short of a due time and then step onto it, so a timer that is early or
 * late shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunningSceneTest.h"
#include "eng/Engine.h"

using namespace eng;

namespace {

// A running scene with one layer that the timers live on.
class Timers : public RunningSceneTest {
  protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        layer = Layer::create();
        runScene(layer.get());
    }

    Ptr<Layer> layer;
};

TEST_F(Timers, RepeatingTimerFirstFiresOneIntervalAfterScheduling) {
    int ticks = 0;
    layer->schedule([&](float) { ++ticks; }, 5.0f, "backthread");
    tk::advance(4.99);
    EXPECT_EQ(ticks, 0);
    tk::advance(0.01);
    EXPECT_EQ(ticks, 1);
    // 14.99 s more makes 19.99 s: the ticks at 5, 10 and 15 s have come, and the one at 20 s has
    // not.
    tk::advance(14.99);
    EXPECT_EQ(ticks, 3);
    tk::advance(0.01);  // the fourth tick comes at exactly 20 s
    EXPECT_EQ(ticks, 4);
}

TEST_F(Timers, OnceOnlyTimerFiresAtItsExactDueTime) {
    Micros firedAt = -1;
    tk::advance(0.3);
    layer->scheduleOnce([&](float) { firedAt = now(); }, 1.5f, "bottomdialog0");
    tk::advance(1.5);
    EXPECT_EQ(firedAt, toMicros(1.8));
    EXPECT_FALSE(layer->isScheduled("bottomdialog0"));
}

TEST_F(Timers, PendingKeyKeepsTheFirstTimerPerNode) {
    auto other = Node::create();
    layer->addChild(other);
    EXPECT_TRUE(layer->scheduleOnce([&](float) { log.push_back("first"); }, 1.0f, "playerauto"));
    // A key still pending on this node makes the new request fail, even with the shorter delay,
    // and the first timer keeps its 1 s. Keys are per node, so the same one is free on other.
    EXPECT_FALSE(layer->scheduleOnce([&](float) { log.push_back("second"); }, 0.5f, "playerauto"));
    EXPECT_TRUE(other->scheduleOnce([&](float) { log.push_back("other"); }, 0.5f, "playerauto"));
    tk::advance(2);
    EXPECT_EQ(log, (std::vector<std::string>{"other", "first"}));
}

TEST_F(Timers, OnceOnlyTimerIsNoLongerPendingInItsOwnCallBack) {
    int runs = 0;
    std::function<void(float)> again = [&](float) {
        EXPECT_FALSE(layer->isScheduled("hits"));
        if (++runs < 3) {
            // The key is free before the call-back runs, so it can schedule itself again: runs
            // come at 0.5, 1.0 and 1.5 s, then stop at three.
            EXPECT_TRUE(layer->scheduleOnce(again, 0.5f, "hits"));
        }
    };
    layer->scheduleOnce(again, 0.5f, "hits");
    tk::advance(2);
    EXPECT_EQ(runs, 3);
}

TEST_F(Timers, CancellingFromInsideTheOwnCallBack) {
    int a = 0, b = 0, steps = 0;
    struct Stepper : Node {
        int* steps;
        void update(float) override { ++*steps; }
    };
    auto stepper = eng::create<Stepper>();
    stepper->steps = &steps;
    layer->addChild(stepper);
    stepper->scheduleUpdate();
    layer->schedule(
        [&](float) {
            if (++a == 2) layer->unschedule("a");
        },
        0.1f, "a");
    layer->schedule(
        [&](float) {
            ++b;
            // Runs at 0.25 s, after the ticks of a at 0.1 and 0.2 s, and cancels its own timer
            // along with the rest. Without that it would run at 0.5 s too.
            layer->unscheduleAllTimers();
            stepper->unscheduleUpdate();
        },
        0.25f, "b");
    tk::advance(1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    const int stepsAtCancel = steps;
    tk::advance(1);
    EXPECT_EQ(steps, stepsAtCancel);
}

TEST_F(Timers, ShortIntervalsCatchUpOneCallPerWholeInterval) {
    int calls = 0;
    layer->schedule(
        [&](float) {
            // Ticks fall at 10, 20 and 30 ms, so 33.3 ms holds three. The last advance has room
            // for about a hundred, and the cancel must cut the catch-up short at 25.
            if (++calls == 25) layer->unschedule("learn");
        },
        0.01f, "learn");
    tk::advance(1.0 / 60);  // 16.7 ms: one whole interval
    EXPECT_EQ(calls, 1);
    tk::advance(1.0 / 60);  // 33.3 ms in all: three
    EXPECT_EQ(calls, 3);
    tk::advance(1);  // stops at once when cancelled mid catch-up
    EXPECT_EQ(calls, 25);
}

TEST_F(Timers, DueTimersFireInDueOrderTiesInSchedulingOrder) {
    auto other = Node::create();
    layer->addChild(other);
    other->scheduleOnce([&](float) { log.push_back("b@10"); }, 0.010f, "k");
    layer->scheduleOnce([&](float) { log.push_back("c@5"); }, 0.005f, "k");
    layer->scheduleOnce([&](float) { log.push_back("a@10"); }, 0.010f, "k2");
    layer->schedule([&](float) { log.push_back("r@4"); }, 0.004f, "r");
    tk::advance(1.0 / 60);
    // The frame is 16.7 ms long, so r is due at 4, 8, 12 and 16 ms, and its calls are mixed in
    // with the others by due time. At 10 ms b comes before a because it was scheduled first, even
    // though on another node.
    EXPECT_EQ(log, (std::vector<std::string>{"r@4", "c@5", "r@4", "b@10", "a@10", "r@4", "r@4"}));
}

TEST_F(Timers, TimerScheduledInACallBackWaitsForTheNextFrame) {
    Micros innerAt = -1;
    layer->scheduleOnce([&](float) { layer->scheduleOnce([&](float) { innerAt = now(); }, 0.001f, "inner"); },
                        0.001f, "outer");
    tk::advance(1.0 / 60);
    // An extra 0.001 s would fit in the same 16.7 ms frame, yet the inner timer waits; this keeps
    // a call-back that reschedules itself from holding up the frame.
    EXPECT_EQ(innerAt, -1);
    tk::advance(1.0 / 60);
    EXPECT_NE(innerAt, -1);
}

TEST_F(Timers, RemovingANodeDropsItsTimersAndPerFrameStep) {
    auto child = Node::create();
    layer->addChild(child);
    int fired = 0;
    child->schedule([&](float) { ++fired; }, 0.1f, "t");
    auto inner = Node::create();
    child->addChild(inner);
    // A grandchild too: removal has to reach the whole subtree, not just the removed node.
    inner->scheduleOnce([&](float) { ++fired; }, 0.1f, "t");
    layer->removeChild(child.get());
    EXPECT_FALSE(child->isScheduled("t"));
    EXPECT_FALSE(inner->isScheduled("t"));
    tk::advance(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(director().scheduler().timerCount(), 0u);
}

TEST_F(Timers, RemovingTheOwnNodeInsideItsTimerIsSafe) {
    auto child = Node::create();
    layer->addChild(child);
    Node* raw = child.get();
    // Gives up the test's own reference, so the removal in the call-back drops the node while its
    // timer is still running.
    child.reset();
    int fired = 0;
    raw->schedule(
        [&, raw](float) {
            ++fired;
            raw->removeFromParent();
        },
        0.1f, "t");
    tk::advance(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(Timers, DetachedNodeKeepsItsRemainingTime) {
    auto child = Node::create();
    layer->addChild(child);
    Micros firedAt = -1;
    child->scheduleOnce([&](float) { firedAt = now(); }, 1.0f, "t");
    tk::advance(0.4);
    Ptr<Node> kept = child->detachFromParent();
    tk::advance(5);
    EXPECT_EQ(firedAt, -1);
    layer->addChild(kept);
    tk::advance(0.6);
    // 0.4 s had passed at the detach, leaving 0.6 s. The node comes back at 5.4 s, so the timer
    // fires at 6.0 s; the 5 s away do not count.
    EXPECT_EQ(firedAt, toMicros(6.0));
}

TEST_F(Timers, StoppedLoopRestartsWithoutAJump) {
    int ticks = 0;
    layer->schedule([&](float) { ++ticks; }, 5.0f, "backthread");
    tk::advance(3);
    director().stopAnimation();
    tk::advance(100);  // in the background: no frames
    director().startAnimation();
    EXPECT_EQ(ticks, 0);
    tk::advance(1.99);
    EXPECT_EQ(ticks, 0);
    tk::advance(0.01);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Timers, WallClockFrameAfterRestartGetsNoTime) {
    director().tick(0);
    director().tick(toMicros(0.5));
    EXPECT_EQ(now(), toMicros(0.5));
    director().stopAnimation();
    // A tick while stopped is ignored, and the first one after the restart only sets a new
    // starting point. So 60 s adds nothing, and 60.016 s adds 0.016 s to the 0.5 s already
    // counted.
    director().tick(toMicros(30));
    director().startAnimation();
    director().tick(toMicros(60));
    EXPECT_EQ(now(), toMicros(0.5));
    director().tick(toMicros(60.016));
    EXPECT_EQ(now(), toMicros(0.516));
}

TEST_F(Timers, ZeroIntervalRepeatRunsOncePerFrameNotForever) {
    int calls = 0;
    layer->schedule([&](float) { ++calls; }, 0, "every");
    tk::advance(5.0 / 60);
    EXPECT_EQ(calls, 5);
}

TEST_F(Timers, TimerOnASceneNotYetShownCountsFromWhenItRuns) {
    auto next = Scene::create();
    auto host = Layer::create();
    next->addChild(host);
    int ticks = 0;
    host->schedule([&](float) { ++ticks; }, 5.0f, "backthread");
    tk::advance(3);
    director().replaceScene(next, 0.6f);
    tk::runFrame();  // the new scene runs from the start of its fade
    tk::advance(4.99);
    EXPECT_EQ(ticks, 0);
    tk::advance(0.01);
    EXPECT_EQ(ticks, 1);
}

}  // namespace

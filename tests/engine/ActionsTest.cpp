/*
 * Runs actions on nodes of a running scene and checks what they leave behind. Each test starts
 * from one fresh node in the scene, gives it an action, moves the test clock on with tk::advance
 * or tk::runFrame, and then reads the node, a local counter or the fixture's log. Nothing depends
 * on real time, so moments can be compared to the microsecond. The first tests deal with time
 * carried between steps and with actions cut short; a table then reads one property per kind of
 * action at half time and at the end; the last ones cover instant steps and paused scenes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunningSceneTest.h"
#include "eng/Engine.h"

using namespace eng;

namespace {

// Adds to the running-scene fixture a node that is already in the scene, so an action given to it
// advances with the next frame.
class Actions : public RunningSceneTest {
  protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        node = Node::create();
        runScene(node.get());
    }

    // The fixture's own reference, so the node outlives its removal from the scene.
    Ptr<Node> node;
};

// The move takes the whole 0.2 s and the call-back takes none, so the call has to come in the
// frame that ends at 0.2 s, not one frame later. At 0.19 s nothing may have been reported.
TEST_F(Actions, SequenceCarriesLeftoverSoACloseReportsExactlyAtItsEnd) {
    node->setPosition(0, -200);
    Micros reportedAt = -1;
    node->runAction(
        Sequence::create(MoveTo::create(0.2f, {0, 0}), CallFunc::create([&] { reportedAt = now(); })));
    tk::advance(0.19);
    EXPECT_EQ(reportedAt, -1);
    tk::advance(0.01);
    EXPECT_EQ(reportedAt, toMicros(0.2));
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(Actions, LeftoverTimeFlowsIntoTheNextStep) {
    // The first frame ends at 16667 us and the delay uses up 10000 of it. The remaining 6667 us go
    // to the move, which is 6667 / 100000 of 100 px, or about 6.67 px. Without the carry the node
    // would still be at 0.
    node->runAction(Sequence::create(DelayTime::create(0.01f), MoveBy::create(0.1f, {100, 0})));
    tk::advance(1.0 / 60);  // 6.67 ms into the move
    EXPECT_NEAR(node->getPositionX(), 100 * (16667 - 10000) / 100000.0, 0.01);
}

TEST_F(Actions, TwoCloseStepsOnOneNodeReportOnce) {
    // Two taps on a closing pop-up: the first close to finish removes the
    // layer, which cancels the other close with its end call-back.
    auto layer = Node::create();
    auto panel = Node::create();
    layer->addChild(panel);
    scene->addChild(layer);
    int reports = 0;
    // Builds a new sequence on each call, so the two closes run side by side with their own
    // progress.
    auto close = [&] {
        return Sequence::create(MoveTo::create(0.2f, {0, -200}), CallFunc::create([&] {
                                    scene->removeChild(layer.get());
                                    ++reports;
                                }));
    };
    panel->runAction(close());
    tk::advance(0.05);
    panel->runAction(close());
    // The first close ends at 0.2 s and the second would end at 0.25 s. Removing the layer at 0.2
    // s takes the panel's other close with it, so the count stays at 1.
    tk::advance(1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(director().actions().runningCount(), 0u);
}

TEST_F(Actions, RemovingASubtreeDropsItsActionsWithoutEndCallBacks) {
    auto child = Node::create();
    node->addChild(child);
    bool called = false;
    child->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { called = true; })));
    node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    tk::advance(0.1);
    // Only the parent is removed, yet the child's delayed call, due at 0.5 s, must go too. The
    // endless rotation would never finish by itself, so a running count of 0 shows that it was
    // dropped.
    scene->removeChild(node.get());
    tk::advance(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
    EXPECT_EQ(director().actions().runningCount(), 0u);
}

TEST_F(Actions, StopAllActionsStopsOnlyTheNodesOwn) {
    auto child = Node::create();
    node->addChild(child);
    node->runAction(MoveBy::create(1, {10, 0}));
    child->runAction(MoveBy::create(1, {10, 0}));
    // Stopping does not reach down the tree: the child's move still covers its full 10 px, while
    // the node stays at 0 because no frame has run yet.
    node->stopAllActions();
    tk::advance(1);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(child->getPositionX(), 10);
}

TEST_F(Actions, BlinkTogglesAndRestoresVisibility) {
    std::vector<bool> seen;
    node->runAction(Blink::create(0.2f, 4));
    // Twelve frames of a sixtieth cover the 0.2 s of the blink. The test asks only that some frame
    // was hidden and that the last one is visible, not for an exact pattern.
    for (int i = 0; i < 12; ++i) {
        tk::advance(1.0 / 60);
        seen.push_back(node->isVisible());
    }
    EXPECT_NE(std::count(seen.begin(), seen.end(), false), 0);
    EXPECT_TRUE(node->isVisible());
    // Stopped halfway it restores too.
    node->runAction(Blink::create(1, 2));
    // Two blinks in 1 s take 0.5 s each, and 0.1 s falls in the hidden part of the first. The node
    // is therefore invisible when the action is stopped, and the stop itself must make it visible
    // again.
    tk::advance(0.1);
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, CallBackRemovingItsNodeLeavesOtherActionsSafe) {
    auto a = Node::create();
    scene->addChild(a);
    Node* raw = a.get();
    // Gives up the test's reference, so the scene is what keeps the node alive and RemoveSelf
    // destroys it in the middle of its own sequence. From that step on raw must not be used.
    a.reset();
    raw->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { log.push_back("end"); }),
                                    RemoveSelf::create(), CallFunc::create([&] { log.push_back("after"); })));
    raw->runAction(MoveBy::create(1, {1, 0}));
    // Runs well past the removal at 0.1 s. The step behind RemoveSelf must not run, and the move
    // on the same node must not be advanced after the node is gone. The one child left in the
    // scene is the fixture's node.
    tk::advance(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// One row of the table: make builds a new action of 1 s in all, and read picks the property to
// compare after 0.5 s and after 1 s.
struct PropertyCase {
    const char* name;
    std::function<ActionPtr()> make;
    std::function<float(const Node&)> read;
    float atHalf, atEnd;
};

class ActionProperties : public Actions, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(ActionProperties, HalfwayAndAtTheEnd) {
    const PropertyCase& c = GetParam();
    // The expected values in the table count from this position and opacity, and from the default
    // scale of 1 and rotation of 0.
    node->setPosition(100, 100);
    node->setOpacity(0);
    node->runAction(c.make());
    tk::advance(0.5);
    // The wide tolerance leaves room for rounding at half time; the end value has to be met almost
    // exactly.
    EXPECT_NEAR(c.read(*node), c.atHalf, 0.5f) << c.name;
    tk::advance(0.5);
    EXPECT_NEAR(c.read(*node), c.atEnd, 1e-3f) << c.name;
}

float posX(const Node& n) {
    return n.getPositionX();
}
float posY(const Node& n) {
    return n.getPositionY();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ActionProperties,
    ::testing::Values(
        PropertyCase{"moveTo",
                     [] {
                         return MoveTo::create(1, {300, 100});
                     },
                     posX, 200, 300},
        PropertyCase{"moveByReverse",
                     [] {
                         return MoveBy::create(1, {50, 0})->reverse();
                     },
                     posX, 75, 50},
        PropertyCase{"scaleXY", [] { return ScaleTo::create(1, 3, -1); },
                     [](const Node& n) { return n.getScaleX(); }, 2, 3},
        PropertyCase{"rotateVertical", [] { return RotateBy::create(1, 360, RotationAxis::Vertical); },
                     [](const Node& n) { return n.getRotationY(); }, 180, 360},
        PropertyCase{"rotateReverse", [] { return RotateBy::create(1, 90)->reverse(); },
                     [](const Node& n) { return n.getRotation(); }, -45, -90},
        PropertyCase{"fadeIn", [] { return FadeIn::create(1); },
                     [](const Node& n) { return float(n.getOpacity()); }, 128, 255},
        PropertyCase{"jumpTo",
                     [] {
                         // Half way the straight path from y 100 to 300 is at 200, and the single
                         // jump is at its top of 50, which gives 250. At the end the jump adds
                         // nothing.
                         return JumpTo::create(1, {100, 300}, 50, 1);
                     },
                     posY, 250, 300},
        PropertyCase{"spawn",
                     [] {
                         // The parts run together. The x move is over after 0.5 s, so x is 110 at
                         // both readings while the longer y move goes on.
                         return Spawn::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(1, {0, 10}));
                     },
                     posX, 110, 110},
        PropertyCase{"repeat",
                     [] {
                         // Two of the four passes are done at 0.5 s, and each starts where the
                         // last one ended: 100 + 20, then 100 + 40.
                         return Repeat::create(MoveBy::create(0.25f, {10, 0}), 4);
                     },
                     posX, 120, 140}),
    [](const ::testing::TestParamInfo<PropertyCase>& i) { return std::string(i.param.name); });

TEST_F(Actions, HideShowAndInstantStepsRunWhenReached) {
    node->runAction(Sequence::create(Hide::create(), CallFunc::create([&] { log.push_back("hidden"); })));
    // Neither step takes time, so a single frame runs both.
    tk::runFrame();
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(log.size(), 1u);
    node->runAction(Show::create());
    tk::runFrame();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, ActionsWaitWhileTheSceneIsPausedByAFade) {
    node->runAction(MoveBy::create(1, {100, 0}));
    // The fade lasts 0.6 s and the check comes after 0.3 s, while the old scene is still fading
    // and its actions stand still.
    director().replaceScene(Scene::create(), 0.6f);
    tk::advance(0.3);
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(Actions, EndlessRepeatOfAnInstantStepRunsOncePerFrame) {
    int calls = 0;
    // The repeated step uses no time, so repeating until the frame's time is used up would never
    // end. One pass per frame gives 3 calls in 3 frames.
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    tk::advance(3.0 / 60);
    EXPECT_EQ(calls, 3);
}

}  // namespace

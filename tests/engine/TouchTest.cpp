/*
 * Checks which touch listeners are asked, in what order, and which later phases they hear. The
 * boxes have listeners that write their name and the phase to the shared log, so one comparison of
 * the log covers both who was called and when. A listener is asked through onBegan; answering true
 * takes the touch and brings the later moved, ended or cancelled calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunningSceneTest.h"
#include "eng/Engine.h"

using namespace eng;

namespace {

class Touches : public RunningSceneTest {
  protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        runScene();
    }

    // A 100 x 100 box at (x, y) bottom left, with a listener that logs its
    // phases and takes touches inside it.
    Ptr<Node> box(Node* parent, const std::string& name, float x, float y, int z = 0, bool swallow = true) {
        auto n = Node::create();
        n->setName(name);
        n->setContentSize({100, 100});
        n->setPosition(x, y);
        parent->addChild(n, z);
        listen(n.get(), name, swallow);
        return n;
    }

    TouchListenerPtr listen(Node* n, const std::string& name, bool swallow) {
        auto l = TouchListener::create(swallow);
        l->onBegan = [this, n, name](const Touch& t) {
            // Written before the hit test, so a began entry means only that the listener was
            // asked. n is a raw pointer, so the listener holds no reference to its own node and
            // cannot keep it alive.
            log.push_back(name + ":began");
            return n->hitTest(t.location);
        };
        l->onMoved = [this, name](const Touch&) { log.push_back(name + ":moved"); };
        l->onEnded = [this, name](const Touch&) { log.push_back(name + ":ended"); };
        l->onCancelled = [this, name](const Touch&) { log.push_back(name + ":cancelled"); };
        n->addTouchListener(l);
        return l;
    }
};

TEST_F(Touches, AskedTopMostFirstAndASwallowerHidesTheTouchFromAllBelow) {
    auto ground = box(scene.get(), "ground", 0, 0, 0);
    ground->setContentSize({1280, 720});
    // The tap at (70, 70) lies in person, which covers 50 to 150, and in later, which covers 60 to
    // 160. later takes it, so neither person nor ground is asked.
    auto person = box(ground.get(), "person", 50, 50, 0);
    auto later = box(ground.get(), "later", 60, 60, 0);
    auto buttons = box(scene.get(), "buttons", 500, 500, 1);
    tk::tapAt({70, 70});
    // buttons (higher z) first, then children above their parent, later-added first.
    EXPECT_EQ(log, (Log{"buttons:began", "later:began", "later:ended"}));
}

TEST_F(Touches, DecliningPassesTheTouchOnAndNonSwallowersShareIt) {
    auto ground = box(scene.get(), "ground", 0, 0);
    ground->setContentSize({1280, 720});
    box(ground.get(), "glass", 50, 50, 0, false);
    // far covers x 900 to 1000 and declines, so it gets no ended. glass takes the touch without
    // swallowing it, so ground is asked as well and both hear the end.
    box(ground.get(), "far", 900, 50);
    tk::tapAt({70, 70});
    EXPECT_EQ(log, (Log{"far:began", "glass:began", "ground:began", "glass:ended", "ground:ended"}));
}

TEST_F(Touches, ListenersOfHiddenNodesAreStillAsked) {
    auto n = box(scene.get(), "hidden", 0, 0);
    n->setVisible(false);
    tk::tapAt({10, 10});
    EXPECT_EQ(log, (Log{"hidden:began", "hidden:ended"}));
}

TEST_F(Touches, ListIsASnapshotTakenAtBegan) {
    auto a = box(scene.get(), "a", 0, 0);
    auto la = a->getTouchListeners().front();
    tk::touchBegan({10, 10});
    // Added meanwhile, on top: does not see the current touch.
    auto b = box(scene.get(), "b", 0, 0, 5);
    tk::touchMoved({12, 10});
    a->removeTouchListener(la);
    tk::touchEnded({12, 10});
    EXPECT_EQ(log, (Log{"a:began", "a:moved"}));
    log.clear();
    tk::tapAt({10, 10});
    EXPECT_EQ(log, (Log{"b:began", "b:ended"}));
}

TEST_F(Touches, RemovingTheOwnNodeInEndedIsSafe) {
    auto n = Node::create();
    n->setContentSize({100, 100});
    scene->addChild(n);
    Node* raw = n.get();
    // Leaves the test with only a raw pointer, so removeFromParent below drops the node from
    // inside its own listener. The test's reference to l lets it still ask afterwards whether the
    // listener is attached.
    n.reset();
    auto l = TouchListener::create();
    bool ended = false;
    l->onBegan = [](const Touch&) { return true; };
    l->onEnded = [&, raw](const Touch&) {
        raw->removeFromParent();
        ended = true;
    };
    raw->addTouchListener(l);
    tk::tapAt({10, 10});
    EXPECT_TRUE(ended);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(l->isAttached());
}

TEST_F(Touches, RemovingAListenerBelowFromBeganSkipsIt) {
    // The lower node is freed by the removal, listener and all.
    Node* lower = box(scene.get(), "lower", 0, 0, 0).get();
    auto upper = Node::create();
    scene->addChild(upper, 1);
    auto l = TouchListener::create();
    l->onBegan = [&](const Touch&) {
        lower->removeFromParent();
        // Declining passes the touch on, so only the removal keeps lower from being asked.
        return false;
    };
    upper->addTouchListener(l);
    tk::tapAt({10, 10});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(Touches, MirroredNodeIsHitWhereItIsDrawn) {
    auto n = box(scene.get(), "figure", 300, 100);
    // With the anchor at half the width the box spans x 250 to 350, mirrored or not. 260 is
    // inside; 360 is outside, so the second tap leaves only a began.
    n->setAnchorPoint({0.5f, 0});
    n->setScaleX(-1);
    tk::tapAt({260, 150});
    tk::tapAt({360, 150});
    EXPECT_EQ(log, (Log{"figure:began", "figure:ended", "figure:began"}));
}

TEST_F(Touches, SecondFingerIsIgnored) {
    box(scene.get(), "a", 0, 0);
    tk::touchBegan({10, 10}, 0);
    tk::touchBegan({20, 20}, 1);
    tk::touchMoved({20, 22}, 1);
    tk::touchEnded({20, 22}, 1);
    tk::touchEnded({10, 10}, 0);
    EXPECT_EQ(log, (Log{"a:began", "a:ended"}));
}

TEST_F(Touches, TapOnANodeFoundByPathHitsItsWorldCentre) {
    auto panel = Node::create();
    panel->setName("Panel_container");
    panel->setPosition(400, 200);
    scene->addChild(panel);
    box(panel.get(), "Button_1", 10, 10);
    // The button's centre is 400 + 10 + 50 = 460 across and 200 + 10 + 50 = 260 up; a tap at (60,
    // 60), its centre within the panel, would miss.
    ASSERT_TRUE(tk::tap("Panel_container/Button_1"));
    EXPECT_EQ(log, (Log{"Button_1:began", "Button_1:ended"}));
}

}  // namespace

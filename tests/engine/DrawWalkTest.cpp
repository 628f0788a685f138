/*
 * Checks the walk that draws a node tree: its order, opacity, clipping and world transforms. A
 * recorder stands in for the real painter and writes node names and clip marks into one string, so
 * a test builds a small tree, calls drawTree and compares that string or the last values painted.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestKit.h"
#include "eng/Engine.h"

using namespace eng;

namespace {

// Writes down what the walk hands out: node names, "[" and "]" for clips.
struct Recorder : NodePainter {
    std::string order;
    float lastOpacity = -1;
    Affine lastWorld;
    void paint(Node& n, const Affine& world, float opacity) override {
        order += n.getName();
        lastOpacity = opacity;
        lastWorld = world;
    }
    void pushClip(const Affine&, const Rect&) override { order += "["; }
    void popClip() override { order += "]"; }
};

// A node that cuts its children, as a clipping panel does.
struct Clipper : Node {
    bool clipsChildren() const override { return true; }
};

// With a null parent the node becomes a root, and the caller's pointer is then its only owner.
template <class T = Node>
Ptr<T> named(Node* parent, const char* name, int z) {
    auto n = eng::create<T>();
    n->setName(name);
    if (parent) parent->addChild(n, z);
    return n;
}

class DrawWalk : public tk::EngineTest {};

TEST_F(DrawWalk, DrawsInDrawingOrderAndSkipsHiddenSubtrees) {
    auto root = named(nullptr, "r", 0);
    auto a = named(root.get(), "a", 1);
    named(a.get(), "b", -1);
    named(a.get(), "c", 0);
    named(root.get(), "d", -1);
    auto hidden = named(root.get(), "h", 2);
    named(hidden.get(), "x", 0);
    hidden->setVisible(false);
    Recorder rec;
    EXPECT_EQ(drawTree(*root, rec), 5);
    // The children with a negative z come before their parent: d before r, b before a. Hiding h
    // also leaves out x, which makes 5 painted nodes out of 7.
    EXPECT_EQ(rec.order, "drbac");
}

TEST_F(DrawWalk, OpacityMultipliesDownTheTreeAndNoneLeavesTheSubtreeOut) {
    auto root = named(nullptr, "r", 0);
    root->setOpacity(51);  // 0.2
    auto leaf = named(root.get(), "l", 0);
    leaf->setOpacity(128);  // about a half
    Recorder rec;
    drawTree(*root, rec);
    // 51 / 255 is 0.2 and 128 / 255 about 0.502, so the leaf is painted at about 0.1.
    EXPECT_NEAR(rec.lastOpacity, 0.2f * 128 / 255, 1e-4);
    leaf->setOpacity(0);
    named(leaf.get(), "under", 0);
    Recorder none;
    EXPECT_EQ(drawTree(*root, none), 1);
    EXPECT_EQ(none.order, "r");
}

TEST_F(DrawWalk, AClippingNodeCutsOnlyTheChildrenDrawnAboveIt) {
    auto root = named<Clipper>(nullptr, "p", 0);
    named(root.get(), "below", -1);
    named(root.get(), "above", 0);
    Recorder rec;
    drawTree(*root, rec);
    EXPECT_EQ(rec.order, "belowp[above]");
}

TEST_F(DrawWalk, WorldTransformsFollowAMovedAncestor) {
    auto root = named(nullptr, "r", 0);
    auto mid = named(root.get(), "m", 0);
    auto leaf = named(mid.get(), "l", 0);
    leaf->setPosition(1, 2);
    Recorder rec;
    drawTree(*root, rec);
    EXPECT_EQ(rec.lastWorld.apply({0, 0}), Vec2(1, 2));
    // The tree has already been drawn once, so a world transform kept from that walk would now be
    // stale. The leaf lies at 100 + 2 * 1 and 2 * 2, that is (102, 4).
    root->setPosition(100, 0);
    mid->setScale(2);
    drawTree(*root, rec);
    EXPECT_EQ(rec.lastWorld.apply({0, 0}), Vec2(102, 4));
    // One local unit along x is doubled by the scaled parent, so x goes from 102 to 104.
    EXPECT_EQ(leaf->convertToWorldSpace({1, 0}), Vec2(104, 4));
}

}  // namespace

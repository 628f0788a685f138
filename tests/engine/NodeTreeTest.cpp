/*
 * Checks the node tree itself: the order of children, lookups, ownership, transforms and hit
 * tests. Most tests build a small tree by hand without running a scene, and the order tests join
 * the children's names into a string. The transform table takes points to world space and back,
 * and the hit test relies on the same inverse.
 */
#include <gtest/gtest.h>

#include "TestKit.h"
#include "eng/Engine.h"

using namespace eng;

namespace {

// The tag is set only when one is given, so other nodes keep the default of -1.
Ptr<Node> named(const std::string& name, int tag = -1) {
    auto n = Node::create();
    n->setName(name);
    if (tag != -1) n->setTag(tag);
    return n;
}

// Joins the names in the order the parent keeps its children, so a whole order is compared at
// once.
std::string order(const Node& parent) {
    std::string s;
    for (auto& c : parent.getChildren()) s += c->getName();
    return s;
}

class NodeTree : public tk::EngineTest {};

TEST_F(NodeTree, ChildrenSortByZThenOrderAddedAtInsertion) {
    auto root = Node::create();
    struct Add {
        const char* name;
        int z;
    };
    for (Add a : {Add{"a", 1}, Add{"b", 0}, Add{"c", 1}, Add{"d", -1}, Add{"e", 0}})
        root->addChild(named(a.name), a.z);
    // z -1 gives d, z 0 gives b and e, z 1 gives a and c; nodes of equal z stay in the order they
    // were added.
    EXPECT_EQ(order(*root), "dbeac");
    root->getChildByName("d")->setLocalZOrder(1);
    // At z 1, d comes behind a and c, which were added before it.
    EXPECT_EQ(order(*root), "beacd");
}

TEST_F(NodeTree, LookupsReturnTheOldestOfANameOrTag) {
    auto root = Node::create();
    auto first = named("layer_dialog");
    auto second = named("layer_dialog");
    root->addChild(first, 3);
    root->addChild(second, 3);
    root->addChild(named("x", 7), 0);
    EXPECT_EQ(root->getChildByName("layer_dialog"), first.get());
    // A later layer with a lower z comes first in drawing order.
    auto low = named("layer_dialog");
    root->addChild(low, 1);
    // The search takes the first match in drawing order, so the oldest node wins only among nodes
    // of equal z.
    EXPECT_EQ(root->getChildByName("layer_dialog"), low.get());
    EXPECT_EQ(root->getChildByTag(7)->getName(), "x");
    // A node without a tag has -1, so a search for 0 does not hit the untagged layers.
    EXPECT_EQ(root->getChildByTag(0), nullptr);
    EXPECT_EQ(Node::create()->getTag(), -1);
}

TEST_F(NodeTree, DirectLookupDoesNotDescendButTheRecursiveOneDoes) {
    auto root = Node::create();
    auto mid = named("mid");
    root->addChild(mid);
    mid->addChild(named("deep"));
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
    ASSERT_NE(root->findDescendantByName("deep"), nullptr);
    // A path names every level, so it reaches the same node as the recursive search.
    EXPECT_EQ(tk::find(root.get(), "mid/deep"), root->findDescendantByName("deep"));
    EXPECT_EQ(tk::find(root.get(), "mid/none"), nullptr);
}

TEST_F(NodeTree, RemoveByNameIsANoOpWhenMissingAndRemovesOnlyTheFirst) {
    auto root = Node::create();
    root->addChild(named("p"));
    root->addChild(named("p"));
    root->removeChildByName("missing");
    root->removeChildByName("p");
    // The missing name changed nothing, and one of the two nodes called p is left.
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST_F(NodeTree, ReferenceCountingFreesRemovedChildrenAndKeepsDetachedOnes) {
    auto root = Node::create();
    Node* raw = nullptr;
    {
        auto child = named("c");
        raw = child.get();
        root->addChild(child);
    }
    // The local pointer ended with its block, so the root holds the one reference left, and raw is
    // valid only because of it.
    EXPECT_EQ(raw->refCount(), 1);
    // The parent's reference passes to the returned pointer: the node has no parent but lives on,
    // still with a count of 1.
    Ptr<Node> kept = raw->detachFromParent();
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(kept->refCount(), 1);

    // Re-adding a kept node puts it last among its z.
    root->addChild(named("a"));
    root->addChild(kept);
    EXPECT_EQ(order(*root), "ac");
    EXPECT_EQ(root->getChildByName("c"), kept.get());
}

TEST_F(NodeTree, CreateYieldsNullWhenSetUpFails) {
    struct Failing : Node {
        bool init() override { return false; }
    };
    // A caller of create has to expect null, since an init that returns false yields no node.
    EXPECT_EQ(eng::create<Failing>(), nullptr);
}

// One row of the table: the node's anchor, scale and rotation, and a point given in both local and
// world terms.
struct TransformCase {
    const char* name;
    Vec2 anchor;
    float sx, sy, rotation;
    Vec2 local;
    Vec2 world;
};

class Transforms : public NodeTree, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(Transforms, WorldAndBackThroughAnchorScaleAndRotation) {
    const TransformCase& c = GetParam();
    auto parent = Node::create();
    parent->setPosition(100, 50);
    auto n = Node::create();
    n->setContentSize({40, 20});
    n->setAnchorPoint(c.anchor);
    n->setScale(c.sx, c.sy);
    n->setRotation(c.rotation);
    n->setPosition(10, 10);
    parent->addChild(n);
    // The anchor point is taken off first, then scale and rotation apply, then the node's position
    // and its parent's, (110, 60) in all. In the Scaled row (40, 20) less (20, 10) is (20, 10),
    // doubled (40, 20), which lands on (150, 80).
    const Vec2 w = n->convertToWorldSpace(c.local);
    EXPECT_NEAR(w.x, c.world.x, 1e-3);
    EXPECT_NEAR(w.y, c.world.y, 1e-3);
    // Starts from the table's world point, not from w, so an error in one direction cannot cancel
    // out in the other.
    const Vec2 back = n->convertToNodeSpace(c.world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, Transforms,
                         ::testing::Values(TransformCase{"Plain", {0, 0}, 1, 1, 0, {0, 0}, {110, 60}},
                                           TransformCase{"Anchored", {0.5f, 0}, 1, 1, 0, {20, 0}, {110, 60}},
                                           TransformCase{
                                               "Scaled", {0.5f, 0.5f}, 2, 2, 0, {40, 20}, {150, 80}},
                                           // Mirrored: the right edge lands left of the anchor.
                                           TransformCase{"Mirrored", {0.5f, 0}, -1, 1, 0, {40, 0}, {90, 60}},
                                           // Clockwise quarter turn: local +x points down.
                                           TransformCase{"Turned", {0, 0}, 1, 1, 90, {10, 0}, {110, 50}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTree, HitTestUsesTheInverseTransformAndOwnRectangles) {
    auto n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0});
    n->setPosition(200, 100);
    n->setScaleX(-2);  // mirrored, 200 wide: x from 100 to 300
    EXPECT_TRUE(n->hitTest({110, 120}));
    EXPECT_TRUE(n->hitTest({290, 120}));
    EXPECT_FALSE(n->hitTest({310, 120}));
    // Here x is inside, but the node is 50 high and reaches only from y 100 to 150.
    EXPECT_FALSE(n->hitTest({200, 160}));
    // A rectangle of the node's own: the left half in local terms lies on
    // the right on screen.
    EXPECT_TRUE(n->hitTest({250, 120}, Rect(0, 0, 50, 50)));
    // Taken back to local terms, x 150 is (150 - 200) / -2 + 50 = 75, outside 0 to 50, while x 250
    // gives 25.
    EXPECT_FALSE(n->hitTest({150, 120}, Rect(0, 0, 50, 50)));
    // A scale of 0 has no inverse, so even a point on the anchor's own x must count as a miss.
    n->setScaleX(0);
    EXPECT_FALSE(n->hitTest({200, 120}));
}

}  // namespace

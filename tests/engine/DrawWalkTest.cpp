#include <gtest/gtest.h>

#include <string>

#include "TestKit.h"
#include "eng/Engine.h"
#include "eng/Renderer.h"

using namespace eng;

namespace {

struct Recorder : Renderer {
    std::string order;
    float lastOpacity = -1;
    void drawVeil(float) override {}
};

struct Marked : Node {
    void draw(Renderer& r, const Affine&, float opacity) override {
        auto& rec = static_cast<Recorder&>(r);
        rec.order += getName();
        rec.lastOpacity = opacity;
    }
};

Ptr<Marked> marked(Node* parent, const char* name, int z) {
    auto n = eng::create<Marked>();
    n->setName(name);
    parent->addChild(n, z);
    return n;
}

class DrawWalk : public tk::EngineTest {};

TEST_F(DrawWalk, DrawsInDrawingOrderAndSkipsHiddenSubtrees) {
    auto root = eng::create<Marked>();
    root->setName("r");
    auto a = marked(root.get(), "a", 1);
    marked(a.get(), "b", -1);
    marked(a.get(), "c", 0);
    marked(root.get(), "d", -1);
    auto hidden = marked(root.get(), "h", 2);
    marked(hidden.get(), "x", 0);
    hidden->setVisible(false);
    Recorder rec;
    EXPECT_EQ(drawTree(*root, rec), 5);
    EXPECT_EQ(rec.order, "drbac");
}

TEST_F(DrawWalk, OpacityMultipliesDownTheTree) {
    auto root = Node::create();
    root->setOpacity(51);  // 0.2
    auto leaf = marked(root.get(), "l", 0);
    leaf->setOpacity(255);
    Recorder rec;
    drawTree(*root, rec);
    EXPECT_NEAR(rec.lastOpacity, 0.2f, 1e-3);
}

}  // namespace

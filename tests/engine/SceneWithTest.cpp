/*
 * Checks that sceneWith hands back a scene in either case: with one new layer of the asked type,
 * or empty when that layer's init fails.
 */
#include <gtest/gtest.h>

#include "TestKit.h"
#include "eng/Engine.h"

using namespace eng;

namespace {

struct TitleLayer : Layer {
    static Ptr<TitleLayer> create() { return eng::create<TitleLayer>(); }
};

struct BrokenLayer : Layer {
    static Ptr<BrokenLayer> create() { return eng::create<BrokenLayer>(); }
    // Reports failure, the case in which sceneWith must still return a scene.
    bool init() override { return false; }
};

class SceneWith : public tk::EngineTest {};

TEST_F(SceneWith, HoldsOneNewLayerOfTheType) {
    const Ptr<Scene> scene = sceneWith<TitleLayer>();
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<TitleLayer*>(scene->getChildren()[0].get()), nullptr);
}

TEST_F(SceneWith, StaysEmptyWhenTheLayerFailsToStart) {
    const Ptr<Scene> scene = sceneWith<BrokenLayer>();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace

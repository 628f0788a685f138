/*
 * Checks how a slash-separated path is resolved to a node and how a miss is reported. The fixture
 * runs a scene with a holding b, and a table sends each path through both findByPath and the test
 * kit's find, which must agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestKit.h"
#include "eng/Engine.h"
#include "eng/NodePath.h"

using namespace eng;

namespace {

class NodePath : public tk::EngineTest {
  protected:
    void SetUp() override {
        tk::EngineTest::SetUp();
        scene = Scene::create();
        auto a = Node::create();
        scene->addChild(a, 0, "a");
        b = Node::create();
        a->addChild(b, 0, "b");
        scene->addChild(Node::create());  // unnamed: an empty step must not land on it
        director().runWithScene(scene);
    }
    Ptr<Scene> scene;
    // Kept so that a test can compare the found node itself, not just its name.
    Ptr<Node> b;
};

TEST_F(NodePath, OneRuleForEveryStepAndOneReportOfAMiss) {
    struct Case {
        const char* path;
        bool found;
        const char* failure;
    };
    const Case cases[] = {
        {"a/b", true, ""},
        {"", true, ""},  // the root itself
        {"a/x", false, "no node \"x\" under \"a\""},
        {"x/b", false, "no node \"x\" under the scene"},
        {"a//b", true, ""},  // empty steps are passed over
        {"/a/b", true, ""},
        {"a/b/", true, ""},
        {"a//x", false, "no node \"x\" under \"a\""},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message from an earlier miss cannot pass for this one; a hit
        // must leave it empty.
        std::string failure;
        Node* n = findByPath(scene.get(), c.path, &failure);
        EXPECT_EQ(n != nullptr, c.found) << c.path;
        // The message names the missing step and the last node reached: for "a//x" that is a,
        // since the empty step does not count.
        EXPECT_EQ(failure, c.failure) << c.path;
        // The test kit finds by the same rule.
        EXPECT_EQ(tk::find(c.path), n) << c.path;
    }
    EXPECT_EQ(findByPath(scene.get(), "a//b/"), b.get());
    EXPECT_EQ(findByPath(scene.get(), ""), scene.get());
    EXPECT_EQ(findByPath(scene.get(), "/"), scene.get());
}

}  // namespace

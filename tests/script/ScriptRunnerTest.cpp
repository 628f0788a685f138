/*
 * Plays short scripts against a live scene on the headless back end and checks the exit code, the
 * message and the scene afterwards. The fixture puts a label under a node named "layer" and
 * changes its text when it is touched; run() parses a script and plays it with a new ScriptRunner.
 * Scene, label and engine clock outlive one run(), so a test can split a story over several
 * scripts and look at the state between them.
 */
#include <vector>

#include "TestKit.h"
#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/script/ScriptParser.h"
#include "eng/script/ScriptRunner.h"
#include "eng/ui/PageView.h"
#include "eng/ui/Text.h"
#include "eng/ui/TextField.h"

using namespace eng;
using namespace eng::script;

namespace {

class ScriptRunnerTest : public tk::EngineTest {
  protected:
    void SetUp() override {
        tk::EngineTest::SetUp();
        scene_ = Scene::create();
        auto layer = Node::create();
        layer->setName("layer");
        label_ = ui::Text::create("开始", 20);
        label_->setName("Text_title");
        label_->setContentSize({200, 50});
        label_->setPosition(100, 100);
        auto taps = TouchListener::create();
        // The begin handler decides by position whether the touch is the label's; the end handler
        // changes the text without asking again.
        taps->onBegan = [this](const Touch& t) { return label_->hitTest(t.location); };
        taps->onEnded = [this](const Touch&) { label_->setText("已点"); };
        label_->addTouchListener(taps);
        layer->addChild(label_);
        scene_->addChild(layer);
        director().runWithScene(scene_);
    }
    // The fixture's own references go first, so it keeps no node alive when the base class takes
    // the engine down.
    void TearDown() override {
        label_.reset();
        scene_.reset();
        tk::EngineTest::TearDown();
    }
    // A script that does not parse is reported but still played with the commands that were read:
    // ASSERT_TRUE cannot be used in a function that returns a value.
    RunResult run(const std::string& text) {
        const ParseResult parsed = parseScript(text);
        EXPECT_TRUE(parsed.ok());
        // The headless back end is the host, as in a scripted run without a display.
        return ScriptRunner(tk::backend()).run(parsed.script);
    }

    Ptr<Scene> scene_;
    Ptr<ui::Text> label_;
};

}  // namespace

TEST_F(ScriptRunnerTest, WaitsMoveEngineTimeExactly) {
    int fired = 0;
    // Due at 2.5 s. The waits add up to 2.4999 s, which is no whole number of 60 Hz frames, so
    // rounding to frames would show here; the last 0.0001 s then reaches the due time exactly.
    scene_->scheduleOnce([&](float) { ++fired; }, 2.5f, "once");
    const RunResult r = run("wait 1\nwait 1.4999\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(director().now(), toMicros(2.4999));
    EXPECT_EQ(fired, 0);
    run("wait 0.0001\n");
    EXPECT_EQ(fired, 1);
}

TEST_F(ScriptRunnerTest, TapsReachNodesByPathAndPoint) {
    EXPECT_EQ(run("tap layer/Text_title\nexpect-text layer/Text_title 已点\n").exitCode, 0);
    // Put back, or the next expectation would pass on the text left by the first tap.
    label_->setText("开始");
    // The last tap hits nothing, and that alone does not fail a run.
    EXPECT_EQ(run("tap 150 120\nexpect-text layer/Text_title 已点\ntap 900 600\n").exitCode, 0);
}

TEST_F(ScriptRunnerTest, APressIsHeldThroughWaitsUntilItsRelease) {
    // The first script ends with the touch still down. The release comes from a second runner, so
    // the held touch must outlive the runner that pressed it.
    EXPECT_EQ(run("press 150 120\nwait 0.5\nexpect-text layer/Text_title 开始\n").exitCode, 0);
    EXPECT_EQ(run("release 150 120\nexpect-text layer/Text_title 已点\n").exitCode, 0);
}

TEST_F(ScriptRunnerTest, AFailedExpectationNamesTheLinePathAndTextFound) {
    struct Case {
        const char* script;
        const char* message;
    };
    // A message gives the line, the command with its path, then the reason. For a missing node it
    // names the first part not found and the path walked up to there, or "the scene" when the very
    // first part is missing.
    const Case cases[] = {
        {"wait 1\nexpect-text layer/Text_title 结束\n",
         "line 2: expect-text layer/Text_title: expected \"结束\", found \"开始\""},
        {"expect-text layer/Text_gone 开始\n",
         "line 1: expect-text layer/Text_gone: no node \"Text_gone\" under \"layer\""},
        {"expect-text layer 开始\n",
         "line 1: expect-text layer: expected \"开始\", found a node that shows no text"},
        {"tap menu/Button\n", "line 1: tap menu/Button: no node \"menu\" under the scene"},
        {"expect-node layer/Text_title/x\n",
         "line 1: expect-node layer/Text_title/x: no node \"x\" under \"layer/Text_title\""},
    };
    for (const Case& c : cases) {
        // The cases share one scene, which works because none of them changes the label.
        const RunResult r = run(c.script);
        EXPECT_EQ(r.exitCode, 1) << c.script;
        EXPECT_EQ(r.message, c.message);
    }
}

TEST_F(ScriptRunnerTest, QuitEndsTheRunAndAnEndedGameFailsTheRest) {
    // The unknown node after quit would fail the run if it were still looked for.
    EXPECT_EQ(run("quit\nexpect-node nowhere\n").exitCode, 0);
    scene_->scheduleOnce([](float) { Director::get().end(); }, 1, "end");
    const RunResult r = run("wait 5\nexpect-node layer\n");
    // The wait is cut short at 1 s instead of 5 and is not itself the failure; the blame falls on
    // the next command, which needs a running game.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.message, "line 2: the game ended before the script did");
    EXPECT_EQ(director().now(), toMicros(1.0));  // the 60th frame, where the game ended
    EXPECT_EQ(run("quit\n").exitCode, 0);        // a script may expect the game to end
}

TEST_F(ScriptRunnerTest, TypingGoesToTheTappedFieldAndShotsArePassedOverHeadless) {
    auto field = ui::TextField::create();
    field->setName("TextField_name");
    field->setContentSize({200, 40});
    field->setPosition(600, 400);
    scene_->getChildByName("layer")->addChild(field);
    // No field has been tapped when the first text is typed. It is dropped without failing the
    // run, and the single note expected below shows that it is not reported either.
    const RunResult r = run("type 无人\ntap layer/TextField_name\ntype 张三\nshot a.png\n");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(field->text(), "张三") << "typed before the tap, the text went nowhere";
    EXPECT_EQ(r.notes,
              std::vector<std::string>{"line 4: shot a.png: passed over, this back end draws no pictures"});
}

TEST_F(ScriptRunnerTest, PicturesAreFoundOnVisibleNodesOnly) {
    const std::string saved = Assets::root();
    Assets::setRoot(std::string(VORNA_SOURCE_DIR) + "/tests/texture/data");
    auto sprite = Sprite::create("tile/0.png");
    // Put back before the assertion below, which could leave the test early and keep the changed
    // root for later tests.
    Assets::setRoot(saved);
    ASSERT_TRUE(sprite->texture());
    scene_->getChildByName("layer")->addChild(sprite);
    EXPECT_EQ(run("expect-picture tile/0.png\nexpect-no-picture tile/1.png\n").exitCode, 0);
    // The parent is hidden, not the sprite itself: a picture counts as shown only if the nodes
    // above it are visible too.
    scene_->getChildByName("layer")->setVisible(false);
    const RunResult hidden = run("expect-picture tile/0.png\n");
    EXPECT_EQ(hidden.message, "line 1: expect-picture tile/0.png: no visible node shows it");
    scene_->getChildByName("layer")->setVisible(true);
    EXPECT_EQ(run("expect-no-picture tile/0.png\n").message,
              "line 1: expect-no-picture tile/0.png: it is shown");
}

TEST_F(ScriptRunnerTest, SwipesTurnPages) {
    auto pages = ui::PageView::create();
    pages->setContentSize({800, 400});
    pages->setPosition(200, 200);
    for (int i = 0; i < 3; ++i) {
        auto page = ui::Widget::create();
        page->setContentSize({800, 400});
        pages->addPage(page.get());
    }
    scene_->addChild(pages);
    pages->scrollToPage(0);
    // A drag of 500 to the left on pages 800 wide turns from page 0 to 1; the later drag of 600 to
    // the right turns back, despite its vertical drift of 10. The index is read without a wait in
    // between, so it must have changed by the time the swipe command is done.
    EXPECT_EQ(run("swipe 900 400 400 400\n").exitCode, 0);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    run("swipe 300 400 900 410\n");
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
}

#include <gtest/gtest.h>

#include "GameTest.h"
#include "HeadlessEngine.h"
#include "ScriptedDice.h"
#include "TrainingGameKit.h"
#include "eng/ui/ImageView.h"
#include "story/Dancing.h"
#include "ui/Popup.h"

namespace {

// One tick of the game is 0.05 s: three frames.
constexpr int kTick = 3;

class DanceGame : public TrainingGameTest {
  protected:
    DanceGame() : TrainingGameTest("layer_dancing") {}
    void SetUp() override {
        TrainingGameTest::SetUp();
        Start();
    }
    void Start() {
        Dancing::gameCallBack = Record(reports);
        Dancing::Enter();
    }
    // Takes the game off the host and opens a fresh one.
    void ResetGame() {
        popup::RemoveOldest("layer_dancing");
        Dancing::Reset();
        framesRun_ = 0;
        Start();
    }
    // Frames up to the end of tick n of the game, counted from its start.
    void ToTick(int n) {
        Frames(n * kTick - framesRun_);
        framesRun_ = n * kTick;
    }
    void PressNow(const std::string& button) {
        Press(button);
        ++framesRun_;
    }
    std::string Arrow() {
        auto* arrow = dynamic_cast<eng::ui::ImageView*>(Node("sys"));
        return arrow ? arrow->image() : "(none)";
    }
    float ArrowX() { return Node("sys")->getPositionX(); }

    int framesRun_ = 0;
};

const eng::Vec2 kRest{640, 150};

TEST_F(DanceGame, OpensOnTopWithTheFigureAtRestAndSlidesUp) {
    eng::Node* layer = host->getChildByName("layer_dancing");
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(Node("")->getPositionY(), -720);
    auto* figure = Node("player");
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->getPosition(), kRest);
    // Twice the map's 200 pixels for a skeleton 400 units high, mirrored.
    EXPECT_FLOAT_EQ(figure->getScaleX(), -1);
    EXPECT_FLOAT_EQ(figure->getScaleY(), 1);
    EXPECT_EQ(figure->getAnchorPoint(), eng::Vec2(0.5f, 0));
    ToTick(4);
    EXPECT_EQ(Node("")->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(Points(), "点数:0");
    EXPECT_TRUE(eng::recordingAudio()->effectsPlayed().empty());
}

// The first arrow stands for ticks 1 to 11, each later one for 11 ticks; a
// draw of the arrow on show moves on to the next direction (right to up).
TEST_F(DanceGame, ArrowsChangeEveryElevenTicksAndNeverRepeat) {
    ScriptedDice dice({0, 5, 3, 99});
    const struct {
        int tick;
        const char* arrow;
        float x;
    } cases[] = {
        {1, "InfoBox/btn_up_arrow.png", 200},     {11, "InfoBox/btn_up_arrow.png", 200},
        {12, "InfoBox/btn_down_arrow.png", 450},  // drew 0: up again, so down
        {22, "InfoBox/btn_down_arrow.png", 450},  {23, "InfoBox/btn_left_arrow.png", 700},  // 5 % 4 = down
        {34, "InfoBox/btn_right_arrow.png", 950},                                           // 3
        {44, "InfoBox/btn_right_arrow.png", 950}, {45, "InfoBox/btn_up_arrow.png", 200},    // 99 % 4 = right
    };
    for (const auto& c : cases) {
        ToTick(c.tick);
        SCOPED_TRACE(c.tick);
        EXPECT_EQ(Arrow(), c.arrow);
        EXPECT_FLOAT_EQ(ArrowX(), c.x);
        EXPECT_FLOAT_EQ(Node("sys")->getPositionY(), 600);
    }
    EXPECT_EQ(dice.Draws(), (std::vector<int>{100, 100, 100, 100}));
}

TEST_F(DanceGame, AHitScoresThreeAndTheFigureShowsThePoseForOneTick) {
    ToTick(4);
    PressNow("Button_up");
    EXPECT_EQ(Figure(), kRest) << "nothing moves before the tick";
    ToTick(5);
    EXPECT_EQ(Points(), "点数:3");
    EXPECT_EQ(Figure(), eng::Vec2(640, 250));
    ToTick(6);
    EXPECT_EQ(Figure(), kRest);
    const struct {
        const char* button;
        eng::Vec2 pose;
    } misses[] = {{"Button_down", {640, 100}}, {"Button_left", {540, 150}}, {"Button_right", {740, 150}}};
    int tick = 6;
    for (const auto& m : misses) {
        SCOPED_TRACE(m.button);
        PressNow(m.button);
        ToTick(++tick);
        EXPECT_EQ(Figure(), m.pose);
        EXPECT_EQ(Points(), "点数:3");
    }
}

TEST_F(DanceGame, OnlyTheLastPressOfATickCounts) {
    ToTick(4);
    PressNow("Button_left");
    PressNow("Button_up");
    ToTick(5);
    EXPECT_EQ(Figure(), eng::Vec2(640, 250));
    EXPECT_EQ(Points(), "点数:3");
    PressNow("Button_up");
    PressNow("Button_down");
    ToTick(6);
    EXPECT_EQ(Figure(), eng::Vec2(640, 100));
    EXPECT_EQ(Points(), "点数:3");
}

// The right button answers once two ticks have followed the tick of the
// last arrow change (the game's start counting as one); the others always.
TEST_F(DanceGame, TheRightButtonWaitsTwoTicksAfterAnArrowChange) {
    const struct {
        int afterTick;
        const char* button;
        bool moves;
    } cases[] = {
        {0, "Button_left", true},    {1, "Button_right", false},  {2, "Button_right", false},
        {3, "Button_right", true},   {12, "Button_right", false},  // the arrow changed at tick 12
        {13, "Button_right", false}, {14, "Button_right", true},  {12, "Button_down", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " after tick " + std::to_string(c.afterTick));
        ResetGame();
        ToTick(c.afterTick);
        PressNow(c.button);
        ToTick(c.afterTick + 1);
        EXPECT_EQ(Figure() != kRest, c.moves);
    }
}

TEST_F(DanceGame, TheExitReportsOnceKeepsTheScoreAndLeavesNothingOnTheHost) {
    ToTick(4);
    PressNow("Button_up");
    ToTick(5);
    ExpectExitReportsOnce(Dancing::gameCallBack, Dancing::score, 3, 60, [&] { PressNow("Button_exit"); });
}

// A new game scores from 0 and starts on the arrow the last game ended with.
TEST_F(DanceGame, ASecondGameStartsAtZeroOnTheLastArrow) {
    ScriptedDice dice({0});
    ToTick(4);
    PressNow("Button_up");
    ToTick(13);
    ASSERT_EQ(Arrow(), "InfoBox/btn_down_arrow.png");
    // The report starts the next game at once, as a caller may.
    Dancing::gameCallBack = [](int) { Dancing::Enter(); };
    PressNow("Button_exit");
    EXPECT_EQ(LayersNamed("layer_dancing"), 1);
    // Touches arrive at the end of their frame: the game opened then.
    framesRun_ = 0;
    ToTick(1);
    EXPECT_EQ(Points(), "点数:0");
    EXPECT_EQ(Arrow(), "InfoBox/btn_down_arrow.png");
    ToTick(11);
    EXPECT_EQ(Arrow(), "InfoBox/btn_down_arrow.png") << "it stands 11 ticks as in the first game";
}

using DanceGameWithoutHost = HeadlessEngineTest<GameTest>;

TEST_F(DanceGameWithoutHost, OpensNothingAndReportsNothing) {
    std::vector<int> got;
    Dancing::gameCallBack = [&got](int code) { got.push_back(code); };
    Dancing::Enter();
    tk::advance(1);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(Dancing::count, 0) << "no tick runs";
}

}  // namespace

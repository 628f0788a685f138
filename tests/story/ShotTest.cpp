#include <gtest/gtest.h>

#include "TrainingGameKit.h"
#include "data/VPlayer.h"
#include "story/Shot.h"
#include "ui/Popup.h"

namespace {

// The slide-in lasts 0.2 s: 12 frames, 20 ticks of 0.01 s.
constexpr int kSlideFrames = 12;
// Longer than a full swing of the marker, whose place in a frame drifts from
// one swing to the next, so every place shows at some frame.
constexpr int kWatchFrames = 2000;
const eng::Vec2 kBallHome{505, 100};

class BallGame : public TrainingGameTest {
  protected:
    BallGame() : TrainingGameTest("layer_shot") {}
    void SetUp() override {
        TrainingGameTest::SetUp();
        Start();
    }
    void Start() {
        Shot::gameCallBack = Record(reports);
        Shot::Enter();
        Frames(kSlideFrames);
    }
    void NewGame() {
        popup::RemoveOldest("layer_shot");
        Start();
    }
    void Kick() { Press("Button_1"); }
    // The marker's offset from the centre mark, as drawn.
    int Marker() { return static_cast<int>(Node("Image_redball")->getPositionX()) - 640; }
    eng::Vec2 Ball() { return Node("Image_5")->getPosition(); }
    // Watches the swinging marker and kicks when it shows at offset.
    void KickAt(int offset) {
        for (int i = 0; i < kWatchFrames && Marker() != offset; ++i) Frames(1);
        ASSERT_EQ(Marker(), offset) << "never seen there";
        Kick();
    }
    // A game whose marker was stopped within a unit of the centre: 15 points.
    void Hit(int offset = -1) {
        Kick();
        KickAt(offset);
    }
};

TEST_F(BallGame, OpensWithTheMarkerStandingAtTheCentre) {
    EXPECT_EQ(Node("")->getPosition(), eng::Vec2(0, 0)) << "slid up from -720";
    EXPECT_FLOAT_EQ(Node("Image_redball")->getPositionY(), 600);
    EXPECT_EQ(Marker(), 0);
    EXPECT_EQ(Points(), "点数:0");
    EXPECT_EQ(Figure(), eng::Vec2(360, 85));
    Frames(60);
    EXPECT_EQ(Marker(), 0) << "it stands until kicked";
}

TEST_F(BallGame, AFigureWithoutFilesIsDrawnAtTwiceItsSize) {
    VPlayer::Roleno = 7;
    NewGame();
    EXPECT_FLOAT_EQ(Node("player")->getScaleX(), -2);
    EXPECT_FLOAT_EQ(Node("player")->getScaleY(), 2);
    Kick();
    EXPECT_LT(Marker(), 0) << "the game plays on";
}

// One unit a tick of 0.01 s, first to the left; it turns once past 91 either
// way. After n frames from the kick, n x 100 / 60 ticks have run.
TEST_F(BallGame, TheMarkerSwingsToMinusAndPlus92) {
    Kick();
    const struct {
        int frames;
        int offset;
    } cases[] = {
        {1, -1},    // tick 1
        {55, -91},  // tick 91
        {56, -91},  // ticks 92 (-92, turning) and 93
        {164, 89},  // tick 273
        {166, 92},  // tick 276
        {167, 90},  // ticks 277 and 278
    };
    int run = 1;
    for (const auto& c : cases) {
        Frames(c.frames - run);
        run = c.frames;
        EXPECT_EQ(Marker(), c.offset) << "after " << c.frames << " frames";
    }
}

TEST_F(BallGame, StopsWithinAUnitOfTheCentreScore15) {
    const struct {
        int offset;
        const char* points;
    } cases[] = {{-2, "点数:0"}, {-1, "点数:15"}, {0, "点数:15"}, {1, "点数:15"}, {2, "点数:0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        NewGame();
        Hit(c.offset);
        Frames(1);
        EXPECT_EQ(Points(), c.points);
        EXPECT_EQ(Marker(), c.offset) << "it stands where it was stopped";
        Frames(30);
        EXPECT_EQ(Marker(), c.offset);
        EXPECT_EQ(Ball() != kBallHome, c.points == std::string("点数:15")) << "only a hit kicks the ball";
    }
}

// The ball hops 5 times, 350 high, to (910, 300) in 5 s, and comes back to
// its place; the kick does nothing until then.
TEST_F(BallGame, TheBallFliesFiveSecondsAndKicksWaitForIt) {
    Hit(-1);
    Frames(149);
    // 2.5 s: half way, at the top of the third hop.
    EXPECT_NEAR(Ball().x, 505 + (910 - 505) / 2.0, 2);
    EXPECT_NEAR(Ball().y, 100 + (300 - 100) / 2.0 + 350, 2);
    Kick();
    EXPECT_EQ(Marker(), -1) << "a kick in the air is ignored";
    Frames(142);
    Kick();  // 4.9 s
    EXPECT_EQ(Marker(), -1);
    Frames(8);  // 5.02 s
    EXPECT_EQ(Ball(), kBallHome);
    // After a stop off the centre, one kick re-centres and the next starts.
    Kick();
    EXPECT_EQ(Marker(), 0);
    Frames(10);
    EXPECT_EQ(Marker(), 0) << "it stands at the centre";
    Kick();
    EXPECT_LT(Marker(), 0);
    EXPECT_EQ(Points(), "点数:15");
}

TEST_F(BallGame, AfterAHitAtTheCentreTheNextKickStartsAtOnce) {
    Hit(0);
    Frames(310);
    Kick();
    EXPECT_LT(Marker(), 0) << "moving again, first to the left";
}

TEST_F(BallGame, AMissRecentresOnTheNextKick) {
    Hit(5);
    Kick();
    EXPECT_EQ(Marker(), 0);
    Kick();
    EXPECT_LT(Marker(), 0);
    EXPECT_EQ(Points(), "点数:0");
}

TEST_F(BallGame, TheExitReportsOnceAndKeepsTheScore) {
    Hit(1);
    ExpectExitReportsOnce(Shot::gameCallBack, Shot::score, 15, 400, [&] { Press("Button_exit"); });
}

// The flight cut short by the exit ends with its layer: the new game's kick
// works at once, and the old flight's end never lands in the new game.
TEST_F(BallGame, AnExitInTheAirLeavesTheNextGameKicking) {
    Hit(-1);
    Frames(60);
    Shot::gameCallBack = [](int) { Shot::Enter(); };
    Press("Button_exit");
    EXPECT_EQ(LayersNamed("layer_shot"), 1);
    Frames(kSlideFrames);
    EXPECT_EQ(Points(), "点数:0");
    Kick();
    EXPECT_LT(Marker(), 0) << "the kick works at once";
    KickAt(-1);
    // The first flight would have ended about 4 s from here.
    Frames(270);
    Kick();
    EXPECT_EQ(Marker(), -1) << "still in the air: nothing cleared the new flight";
    Frames(40);
    Kick();
    EXPECT_EQ(Marker(), 0);
}

}  // namespace

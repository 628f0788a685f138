#include "story/Shot.h"

#include "eng/CompositeActions.h"
#include "eng/InstantActions.h"
#include "eng/IntervalActions.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Panel.h"
#include "story/TrainingGame.h"
#include "ui/LayoutNodes.h"

int Shot::sysball;
int Shot::stop;
int Shot::dir;
int Shot::score;
bool Shot::fly;
ResultCallback Shot::gameCallBack;

namespace {

const char* const kLayout = "Game/BallLayer.csb";
const char* const kLayer = "layer_shot";
constexpr float kTickSeconds = 0.01f;
// The marker turns once it is past this either way, so it reaches ±92.
constexpr int kTurnPast = 91;
// Stops this close to the centre kick the ball.
constexpr int kHitWithin = 1;
constexpr int kHitPoints = 15;
constexpr float kMarkerY = 600;
constexpr float kCentreX = 640;
constexpr float kFlightSeconds = 5;
constexpr float kJumpHeight = 350;
constexpr int kJumps = 5;
const eng::Vec2 kFlightEnd{910, 300};
const eng::Vec2 kBallHome{505, 100};
const eng::Vec2 kFigureFeet{360, 85};

eng::ui::ImageView& Image(eng::ui::Panel& panel, const char* name) {
    return LayoutNodes::Get<eng::ui::ImageView>(&panel, name);
}

}  // namespace

void Shot::Reset() {
    sysball = 0;
    stop = 0;
    dir = 0;
    score = 0;
    fly = false;
    gameCallBack = nullptr;
}

void Shot::Enter() {
    eng::ui::Panel* panel = training::Open(kLayout, kLayer);
    if (!panel) return;
    // Standing at the centre; a flight cut short by the last exit is over.
    score = 0;
    stop = 1;
    dir = -1;
    sysball = 0;
    fly = false;
    training::OnRelease(LayoutNodes::Get<eng::ui::Button>(panel, "Button_exit"),
                        [panel] { training::Exit(*panel, gameCallBack); });
    training::OnRelease(LayoutNodes::Get<eng::ui::Button>(panel, "Button_1"), [panel] { Kick(*panel); });
    training::AddFigure(*panel, kFigureFeet);
    panel->schedule([panel](float) { Tick(*panel); }, kTickSeconds, "shot");
}

void Shot::Tick(eng::ui::Panel& panel) {
    if (stop == 0) {
        sysball += dir;
        if (sysball < -kTurnPast) dir = 1;
        if (sysball > kTurnPast) dir = -1;
    }
    Image(panel, "Image_redball").setPosition(kCentreX + static_cast<float>(sysball), kMarkerY);
    training::ShowPoints(panel, score);
}

void Shot::Kick(eng::ui::Panel& panel) {
    if (fly) return;
    if (stop == 1) {
        // At the centre the marker starts; after a miss it first goes back.
        if (sysball == 0) {
            stop = 0;
        } else {
            sysball = 0;
            dir = -1;
        }
        return;
    }
    stop = 1;
    dir = -1;
    if (sysball >= -kHitWithin && sysball <= kHitWithin) KickBall(panel);
}

void Shot::KickBall(eng::ui::Panel& panel) {
    score += kHitPoints;
    fly = true;
    eng::ui::ImageView* ball = &Image(panel, "Image_5");
    // Removing the layer cancels the flight with its end, so an exit in the
    // air leaves nothing behind for the next game.
    ball->runAction(eng::Sequence::create(
        eng::JumpTo::create(kFlightSeconds, kFlightEnd, kJumpHeight, kJumps), eng::CallFunc::create([ball] {
            ball->setPosition(kBallHome);
            fly = false;
        })));
}

/*
 * Runs an arrow game on static state, so one game is played at a time. Button handlers only record
 * a press in key; Tick turns it into a pose and points, then redraws. Enter clears the round,
 * wires the buttons and starts the schedule, while the exit button passes the panel and
 * gameCallBack to the shared training code.
 */
#include "story/Dancing.h"

#include <cstdlib>

#include "battle/VBattle.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Panel.h"
#include "story/TrainingGame.h"
#include "ui/LayoutNodes.h"

int Dancing::key;
int Dancing::score;
int Dancing::sysdirect;
int Dancing::userdirect;
int Dancing::count;
int Dancing::newd;
const std::string Dancing::sysimg[4] = {"InfoBox/btn_up_arrow.png", "InfoBox/btn_down_arrow.png",
                                        "InfoBox/btn_left_arrow.png", "InfoBox/btn_right_arrow.png"};
ResultCallback Dancing::gameCallBack;

namespace {

const char* const kLayout = "Game/DancingLayer.csb";
const char* const kLayer = "layer_dancing";
// This and kTickMillis describe the same tick and must change together, or count drifts from real
// time.
constexpr float kTickSeconds = 0.05f;
constexpr int kTickMillis = 50;
// The arrow stands until the counter passes this.
constexpr int kArrowMillis = 500;
// The right button answers only from this count on.
constexpr int kRightButtonFrom = 150;
constexpr int kHitPoints = 3;
constexpr int kNoKey = -1;
constexpr int kRest = -1;

// Feet of the figure by pose: rest, then up, down, left, right.
const eng::Vec2 kPoses[] = {{640, 150}, {640, 250}, {640, 100}, {540, 150}, {740, 150}};

const eng::Vec2& PoseAt(int userdirect) {
    // Shifted by one because rest is -1: rest takes entry 0, left (2) takes entry 3.
    return kPoses[userdirect + 1];
}

void ShowArrow(eng::ui::Panel& panel, int direction) {
    // An arrow is added on every tick, so the previous one has to go first or they would pile up.
    panel.removeChildByName("sys");
    eng::Ptr<eng::ui::ImageView> arrow = eng::ui::ImageView::create(Dancing::sysimg[direction]);
    arrow->setName("sys");
    arrow->setAnchorPoint({0.5f, 0.5f});
    // The four directions stand at x 200, 450, 700 and 950.
    arrow->setPosition(static_cast<float>(250 * direction + 200), 600);
    panel.addChild(arrow);
}

}  // namespace

void Dancing::Reset() {
    key = 0;
    score = 0;
    sysdirect = 0;
    userdirect = 0;
    count = 0;
    newd = 0;
    gameCallBack = nullptr;
}

void Dancing::Enter() {
    eng::ui::Panel* panel = training::Open(kLayout, kLayer);
    if (!panel) return;
    // key and sysdirect carry over: a game starts on the arrow the last one
    // ended with.
    newd = 0;
    score = 0;
    count = 0;
    userdirect = kRest;
    WireButtons(*panel);
    // The figure is placed before the schedule starts, as Tick moves the panel's child named
    // player.
    training::AddFigure(*panel, PoseAt(kRest));
    panel->schedule([panel](float) { Tick(*panel); }, kTickSeconds, "dancing");
}

void Dancing::WireButtons(eng::ui::Panel& panel) {
    eng::ui::Panel* container = &panel;
    auto button = [container](const char* name) -> eng::ui::Button& {
        return LayoutNodes::Get<eng::ui::Button>(container, name);
    };
    training::OnRelease(button("Button_exit"), [container] { training::Exit(*container, gameCallBack); });
    training::OnRelease(button("Button_up"), [] { key = 1; });
    training::OnRelease(button("Button_down"), [] { key = 2; });
    training::OnRelease(button("Button_left"), [] { key = 3; });
    training::OnRelease(button("Button_right"), [] {
        // After an arrow change count reads 50, then 100, and presses in that time are dropped.
        if (count >= kRightButtonFrom) key = 4;
    });
}

void Dancing::ChangeArrow() {
    newd = std::abs(VBattle::Random(100)) % 4;
    // Never the arrow shown before: a draw of it moves on to the next one.
    sysdirect = newd == sysdirect ? (sysdirect + 1) % 4 : newd;
    count = 0;
}

void Dancing::Tick(eng::ui::Panel& panel) {
    if (key >= 1 && key <= 4) {
        const int pose = key - 1;
        key = 0;
        userdirect = pose;
        // Judged before ChangeArrow below, so a press counts against the arrow the player saw.
        if (sysdirect == pose) score += kHitPoints;
    }
    // After a change the ticks see 50, 100 and so on; 550 is the first value past the limit, so an
    // arrow lasts 11 ticks.
    if (count > kArrowMillis) ChangeArrow();
    panel.getChildByName("player")->setPosition(PoseAt(userdirect));
    ShowArrow(panel, sysdirect);
    training::ShowPoints(panel, score);
    // The pose has been drawn by now and lasts one tick unless another button is pressed.
    userdirect = kRest;
    key = kNoKey;
    count += kTickMillis;
}

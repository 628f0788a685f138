#pragma once

#include <string>

#include "data/ResultCallback.h"

namespace eng::ui {
class Panel;
}

// The dance training game: an arrow shows one of four directions and the
// player presses that direction's button; each hit is worth 3 points. It
// runs until its exit button, which reports -1 through gameCallBack; the
// caller then reads score.
class Dancing {
  public:
    // The button pressed since the last tick: 1 up, 2 down, 3 left, 4 right;
    // 0 handled, -1 none.
    static int key;
    static int score;
    // The arrow shown: 0 up, 1 down, 2 left, 3 right; kept between games.
    static int sysdirect;
    // The figure's pose this tick: -1 rest, else a direction as above.
    static int userdirect;
    // Milliseconds since the arrow last changed, 50 a tick.
    static int count;
    // The last direction drawn.
    static int newd;
    // The arrow pictures by direction.
    static const std::string sysimg[4];
    // Set by the caller before Enter; called with -1 on exit.
    static ResultCallback gameCallBack;

    // Opens the game on the pop-up host; without one nothing happens.
    static void Enter();
    // Program-start values.
    static void Reset();

  private:
    static void Tick(eng::ui::Panel& panel);
    static void ChangeArrow();
    static void WireButtons(eng::ui::Panel& panel);
};

#pragma once

#include "data/ResultCallback.h"

namespace eng::ui {
class Panel;
}

// The ball training game: a red marker swings above a centre mark, and the
// kick button stops it; a stop within one unit of the centre kicks the ball
// for 15 points. It runs until its exit button, which reports -1 through
// gameCallBack; the caller then reads score.
class Shot {
  public:
    // The marker's offset from the centre, -92..92.
    static int sysball;
    // 1 the marker stands, 0 it moves.
    static int stop;
    // The marker's step per tick, -1 or +1.
    static int dir;
    static int score;
    // The ball is in the air; kicks are ignored meanwhile.
    static bool fly;
    // Set by the caller before Enter; called with -1 on exit.
    static ResultCallback gameCallBack;

    // Opens the game on the pop-up host; without one nothing happens.
    static void Enter();
    // Program-start values.
    static void Reset();

  private:
    static void Tick(eng::ui::Panel& panel);
    static void Kick(eng::ui::Panel& panel);
    static void KickBall(eng::ui::Panel& panel);
};

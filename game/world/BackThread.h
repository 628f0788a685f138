#pragma once

namespace eng {
class Node;
}

// The game's clock: every 5 s while a map scene runs it ages the bounty
// villain, advances the run-time story timers, ages the player, revives
// dead people a few at a time and regenerates life from food and water.
// Runs on the main thread like all game code, whatever its name says.
class BackThread {
  public:
    // The next person to look at for revival; always within 0..147.
    static int Reloadid;

    // One world tick.
    static void Tick();
    // Runs the tick on the node every 5 s under the key "backthread".
    static void Start(eng::Node& host);

    static void Reset();
};

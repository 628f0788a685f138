#pragma once

#include <string>

// The events of objects on the map: banners, the bounty notice, the odd
// jobs' work places, the well, fishing, the training games' offer, the
// hidden path, weapon forging, the rope and the maker's notice.
class VEnter {
  public:
    // The odd-job reward text.
    static const std::string pri;
    // The eight altars and the map of each, in the same order.
    static const std::string blacks[8];
    static const int blackmap[8];

    // Where the maker's notice sends players; a setting, DefaultMakerAddress
    // until someone points it elsewhere.
    static const char* const DefaultMakerAddress;
    static std::string MakerAddress;

    // Runs the event of a map object (its object code minus 256); any
    // other value does nothing.
    static void DealEnterEvent(int event);

    // One step along the hidden path.
    static void searchPath();
    // Adds points to the practice of a skill, level after level, and says
    // how far it came; nothing when the skill has no slot and none is free.
    static void PrizePoint(int skill, int points);

    // The training games' offer: 3 the dance game, 4 the ball game.
    static void onGameChosen(int result);
    // Called when a training game is left: its score as practice points.
    static void DancingPrize(int result);
    static void ShotPrize(int result);
    // The hidden path's crossroads page.
    static void onPathChoice(int result);
    // The forging order's weapon class by button.
    static void onForgeChosen(int result);
    // The restart by hanging: confirmed, then the new look and attributes.
    static void onHangConfirmed(int result);
    static void onRestartRoleSelected(int page);
    static void onRestartPointsDesigned(int result);

    // The settings back to their built-in values.
    static void Reset();
};

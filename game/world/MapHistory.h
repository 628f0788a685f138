#pragma once

// Where the player stood on a map he left through an exit.
struct MapHistoryFrame {
    int map;
    int scroll;
    int x;
    int facing;
};

// The exit history kept in MapScene::inStack, oldest frame first: back
// exits and the doors of rooms return along it.
namespace MapHistory {

constexpr int kMaxFrames = 15;

int frames();
bool empty();
void clear();
// Adds the frame unless the history is full: then the newest kept frame
// stays the one a later "back" returns to.
void push(const MapHistoryFrame& frame);
// Takes the newest frame off; only when the history is not empty.
MapHistoryFrame pop();
// The newest frame; only when the history is not empty.
MapHistoryFrame newest();

// Entering one of these clears the history.
bool isTown(int map);

}  // namespace MapHistory

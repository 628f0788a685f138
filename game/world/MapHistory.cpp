/*
 * Keeps the exit history as a stack of four-int frames in MapScene's static inStack, where
 * inStackPos counts ints, not frames. With inStackPos at 8, frames() is 2 and the newest frame
 * starts at int 4.
 */
#include "world/MapHistory.h"

#include <algorithm>
#include <iterator>

#include "data/VLevel.h"
#include "world/MapScene.h"

namespace {

constexpr int kFrameWords = 4;

int* frameAt(int frame) {
    return MapScene::inStack + frame * kFrameWords;
}

}  // namespace

namespace MapHistory {

int frames() {
    return MapScene::inStackPos / kFrameWords;
}

bool empty() {
    return frames() == 0;
}

void clear() {
    MapScene::inStackPos = 0;
}

void push(const MapHistoryFrame& frame) {
    // Fifteen frames take 60 of the 64 ints, so this check also keeps the writes below inside
    // inStack.
    if (frames() >= kMaxFrames) return;
    int* words = frameAt(frames());
    words[0] = frame.map;
    words[1] = frame.scroll;
    words[2] = frame.x;
    words[3] = frame.facing;
    MapScene::inStackPos += kFrameWords;
}

MapHistoryFrame newest() {
    const int* words = frameAt(frames() - 1);
    return {words[0], words[1], words[2], words[3]};
}

MapHistoryFrame pop() {
    const MapHistoryFrame frame = newest();
    MapScene::inStackPos -= kFrameWords;
    return frame;
}

bool isTown(int map) {
    return std::find(std::begin(VLevel::Mapids), std::end(VLevel::Mapids), map) != std::end(VLevel::Mapids);
}

}  // namespace MapHistory

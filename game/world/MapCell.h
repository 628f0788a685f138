#pragma once

#include "world/MapFactory.h"

// The map rows are written as lists of cells so that each column reads as
// "what it looks like" plus "what it is"; MapFactory turns them into the two
// parallel code rows the map scene reads.
struct MapCell {
    int tile = 0;
    int object = MapObjectCode::kNothing;
    bool used = false;

    constexpr MapCell npc(int person) const { return with(person); }
    constexpr MapCell guard(int person) const { return with(MapObjectCode::blockingPerson(person)); }
    constexpr MapCell ev(int event) const { return with(MapObjectCode::eventObject(event)); }
    constexpr MapCell to(int map) const { return with(MapObjectCode::nearExit(map)); }
    constexpr MapCell far(int map) const { return with(MapObjectCode::farExit(map)); }
    constexpr MapCell back() const { return with(MapObjectCode::kBackExit); }

  private:
    constexpr MapCell with(int code) const { return MapCell{tile, code, true}; }
};

// Offset for a picture whose offset byte is "minus zero" (it stands at offset 0).
constexpr int kMinusZero = MapTileCode::kMinusZero;

// A gap of the given width in pixels.
constexpr MapCell G(int width) {
    return MapCell{MapTileCode::gap(width), MapObjectCode::kNothing, true};
}

// A picture, optionally raised (negative) or lowered (positive) by offset.
constexpr MapCell P(int picture, int offset = 0) {
    return MapCell{MapTileCode::pictureCode(picture, offset), MapObjectCode::kNothing, true};
}

// The two zero codes of the end mark need room inside the row.
constexpr int kMaxMapColumns = kMapRowColumns - 2;

struct MapLayout {
    MapCell cells[kMaxMapColumns];
};

#pragma once

#include <vector>

// The map cells the roaming villain was put into, each with the tile it
// covered, so that beating him gives every cell back its own tile, also
// when a newer villain was placed elsewhere in the meantime.
class VillainCell {
  public:
    static constexpr int kTile = 230;    // the villain's picture
    static constexpr int kPerson = 179;  // his person slot, also his object code

    // Puts the villain into the last column of the map, keeps the tile it
    // covers in the cell's record and in the story word of the covered tile.
    // Nothing for a map without a row.
    static void Place(int map);
    // Takes him out of the map: the cell gets its own tile back and holds
    // nothing. Without a record of that map, the tile in the story word is
    // put back, and only into a cell that holds the villain.
    static void Restore(int map);
    // Gives every recorded cell its tile back, so a villain who is replaced
    // by a new one leaves his map.
    static void RestoreAll();
    // Forgets every record (program start).
    static void Reset();

  private:
    struct Cell {
        int map;
        int column;
        int tile;
    };
    static std::vector<Cell> cells;
};

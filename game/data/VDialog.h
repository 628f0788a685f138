#pragma once

#include <string>

// The numbered dialog texts 0..197 of "default/5.bin". A text may hold "$o"
// (the person talked to) and "$n" (the player's name); the callers fill them.
class VDialog {
  public:
    static constexpr int Count = 198;

    // Start offsets of the texts; generated together with the file.
    static const int DialogPos[Count + 1];

    // Text id, read from the file anew; empty for an id outside 0..197.
    static std::string GetDialog(int id);
};

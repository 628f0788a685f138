#pragma once

// Where the shared dice take their draws from. The game rolls its own
// generator; tests put a scripted source in its place.
class DiceSource {
  public:
    virtual ~DiceSource() = default;
    // A draw in 0..n-1 for n of 1 or more.
    virtual int Draw(int n) = 0;
};

/*
 * Draws go through next(), which advances one 64-bit state and scrambles it. Equal seeds and equal
 * call orders give equal results, so an added or removed draw changes those after it.
 */
#pragma once

#include <cstdint>

namespace artgen {

// Small deterministic generator (splitmix64) so every run draws the same art.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    // Gives 0 to n - 1; for n of zero or less, gives 0 and leaves the state alone.
    int pick(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(float p) { return unit() < p; }

  private:
    std::uint64_t state_;
};

}  // namespace artgen

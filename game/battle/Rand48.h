#pragma once

#include <cstdint>

// The 48-bit linear congruential generator of the POSIX lrand48 family, kept
// in the game so every platform rolls the same sequence.
class Rand48 {
  public:
    // The state the target platform's C library starts from before any seeding.
    static constexpr std::uint64_t DefaultState = 0x1234ABCD330EULL;

    // Same as srand48: the seed's 32 bits above the fixed low word 0x330E.
    void Seed(std::int32_t seed);
    // Same as lrand48: the next non-negative 31-bit draw.
    std::int32_t Next();

    std::uint64_t State() const { return state_; }

  private:
    static constexpr std::uint64_t kMask = (1ULL << 48) - 1;
    static constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
    static constexpr std::uint64_t kIncrement = 0xB;

    std::uint64_t state_ = DefaultState;
};

/*
 * Steps a 48-bit state modulo 2^48 and returns its top 31 bits per draw.
 */
#include "battle/Rand48.h"

void Rand48::Seed(std::int32_t seed) {
    state_ = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 16) | 0x330EULL;
}

std::int32_t Rand48::Next() {
    state_ = (kMultiplier * state_ + kIncrement) & kMask;
    return static_cast<std::int32_t>(state_ >> 17);
}

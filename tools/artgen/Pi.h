#pragma once

namespace artgen {

// Half a turn and a whole turn, in radians.
constexpr float kPi = 3.14159265358979f;
constexpr float kTau = 2 * kPi;

}  // namespace artgen

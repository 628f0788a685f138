#pragma once

#include <string_view>

namespace vorna::server {

constexpr int kRecordValues = 350;
constexpr int kChecksummedFirst = 1;
constexpr int kChecksummedLast = 249;

// A save record as the game writes it: exactly 350 decimal 32-bit integers,
// each followed by ",", whose first value is the wrapping 32-bit sum of
// values 1 to 249.
bool isValidRecord(std::string_view text);

}  // namespace vorna::server

/*
 * Turns a seed into a repeatable save record and writes it as numbers each followed by a comma,
 * the last one too.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A well-formed save record: 350 values, the checksum in front.
inline std::vector<std::int32_t> recordValues(std::int32_t seed) {
    std::vector<std::int32_t> values(350, 0);
    values[1] = 1280;
    values[2] = 720;
    values[3] = 3;
    for (int i = 4; i < 346; ++i) values[i] = static_cast<std::int32_t>((seed * 7919 + i * 31) % 2000) - 100;
    std::uint32_t sum = 0;
    // Only values 1 to 249 count; a negative one wraps as unsigned and still sums right.
    for (int i = 1; i <= 249; ++i) sum += static_cast<std::uint32_t>(values[i]);
    values[0] = static_cast<std::int32_t>(sum);
    return values;
}

inline std::string recordText(const std::vector<std::int32_t>& values) {
    std::string text;
    for (std::int32_t v : values) text += std::to_string(v) + ",";
    return text;
}

inline std::string recordText(std::int32_t seed) {
    return recordText(recordValues(seed));
}

#pragma once

#include <string>
#include <vector>

namespace artgen {

constexpr int kSampleRate = 22050;

// Writes samples in -1..1 as a 16-bit mono WAV file, creating missing folders;
// false, with a message on stderr, on failure.
bool writeWav(const std::vector<float>& samples, const std::string& path);

}  // namespace artgen

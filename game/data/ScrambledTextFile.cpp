/*
 * Cuts one numbered text out of a scrambled file: the offsets are checked first, then the file is
 * read, and Decode unscrambles the slice.
 */
#include "data/ScrambledTextFile.h"

#include <algorithm>

#include "eng/Assets.h"

bool ScrambledTextFile::HasText(int number) const {
    if (number < 0 || number >= count) return false;
    return offsets[number + 1] > offsets[number];
}

std::string ScrambledTextFile::Text(int number) const {
    if (!HasText(number)) return {};
    const auto bytes = eng::Assets::readShared(asset);
    return bytes ? Decode(*bytes, number) : std::string{};
}

std::string ScrambledTextFile::Decode(const std::vector<std::uint8_t>& bytes, int number) const {
    if (!HasText(number)) return {};
    // Never read past the bytes that are there, whatever the table says.
    const std::size_t size = bytes.size();
    // A negative offset is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    const std::size_t begin = std::min(static_cast<std::size_t>(std::max(offsets[number], 0)), size);
    const std::size_t end = std::min(static_cast<std::size_t>(offsets[number + 1]), size);
    const auto mask = static_cast<std::uint8_t>(key & 0xFF);
    std::string text;
    for (std::size_t i = begin; i < end; ++i) {
        const auto c = static_cast<std::uint8_t>(bytes[i] ^ mask);
        // Tested after unscrambling, so a stored byte equal to the mask ends the text.
        if (c == 0) break;
        text.push_back(static_cast<char>(c));
    }
    return text;
}

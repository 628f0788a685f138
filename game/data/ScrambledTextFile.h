#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One of the scrambled text files: texts stored one after another in number
// order, every byte exclusive-or a one-byte key. Text n runs from offsets[n]
// up to offsets[n + 1]; the table has count + 1 entries.
struct ScrambledTextFile {
    const char* asset;   // asset name, e.g. "default/5.bin"
    const int* offsets;  // count + 1 entries
    int count;           // number of texts
    int key;             // only the low 8 bits count

    // Text n, from the asset file as it is now (read again only once it
    // changed). Empty for a number
    // out of range or an empty text (the file is then not touched).
    std::string Text(int number) const;

    // Text n taken from the file's bytes. A missing or short file gives an
    // empty or cut text; the text ends at its first zero byte.
    std::string Decode(const std::vector<std::uint8_t>& bytes, int number) const;

    // True for a number whose offsets describe a non-empty text.
    bool HasText(int number) const;
};

/*
 * Counts and cuts UTF-8 text at character starts, without checking that the text is well formed.
 */
#include "eng/ui/Utf8.h"

namespace eng::ui {

namespace {
bool continues(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::size_t utf8Length(const std::string& text) {
    std::size_t n = 0;
    for (char c : text)
        if (!continues(c)) ++n;
    return n;
}

std::string utf8Prefix(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (continues(text[i])) continue;
        // Stops at the start of the first character too many, so the last kept one retains its
        // continuation bytes.
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

std::string utf8PrefixBytes(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // For "aé", 3 bytes, and a limit of 2, byte 2 is a continuation, so the cut moves back to 1
    // and leaves "a".
    std::size_t end = maxBytes;
    // Back up to the start of the character that would be split.
    while (end > 0 && continues(text[end])) --end;
    return text.substr(0, end);
}

}  // namespace eng::ui

/*
 * Converts between raw bytes and percent-encoded text, with the caller choosing which bytes stay
 * literal and how a plus sign is read.
 */
#include "eng/PercentCoding.h"

namespace eng {

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

void appendPercentEncoded(std::string& out, std::string_view text, bool (*keep)(unsigned char)) {
    static const char* hex = "0123456789ABCDEF";
    // The bytes are read as unsigned so that c >> 4 stays within 0 to 15 for values above 127. A
    // slash, 0x2F, becomes %2F.
    for (unsigned char c : text) {
        if (keep(c)) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 15];
    }
}

std::optional<std::string> percentDecode(std::string_view text, PlusSign plus) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && plus == PlusSign::Space) {
            out += ' ';
        } else if (c != '%') {
            out += c;
        } else {
            // Both digits must exist: "%4" fails because 0 + 2 >= 2, while "%41" passes and yields
            // 0x41, the letter A.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return out;
}

}  // namespace eng

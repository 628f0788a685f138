/*
 * Copies printable bytes and those from 0x80 up unchanged, so UTF-8 text stays readable, and
 * writes the rest as hex: a newline becomes \x0a.
 */
#include "LogText.h"

namespace vorna::server {

std::string escapeForLog(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7F && c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    return out;
}

}  // namespace vorna::server

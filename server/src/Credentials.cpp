/*
 * Limits count bytes, not characters, and bytes from 0x80 up are accepted, so UTF-8 text passes.
 */
#include "Credentials.h"

namespace vorna::server {

namespace {
bool hasControlCharacter(std::string_view text) {
    // Unsigned, since a signed char would put bytes from 0x80 up below 0x20.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}
}  // namespace

bool isAcceptableCredential(std::string_view text) {
    return !text.empty() && text.size() <= kMaxCredentialBytes && !hasControlCharacter(text);
}

bool isAcceptableLabel(std::string_view text) {
    return text.size() <= kMaxLabelBytes && !hasControlCharacter(text);
}

}  // namespace vorna::server

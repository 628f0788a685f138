#pragma once

#include <cstddef>
#include <string>

namespace eng::ui {

// Characters of a UTF-8 text: every byte that does not continue a sequence
// starts one, so malformed text still counts and cuts without splitting.
std::size_t utf8Length(const std::string& text);
// The first count characters.
std::string utf8Prefix(const std::string& text, std::size_t count);
// The longest prefix of whole characters that fits in maxBytes bytes.
std::string utf8PrefixBytes(const std::string& text, std::size_t maxBytes);

}  // namespace eng::ui

#pragma once

#include <optional>
#include <string>
#include <string_view>

// "%XX" escapes, shared by the form bodies we send, the ones the server
// reads and the store files on the device. Which bytes need escaping, and
// what "+" stands for, is each format's own choice.

namespace eng {

// Appends the text with every byte that `keep` refuses written as "%XX"
// (upper-case hex).
void appendPercentEncoded(std::string& out, std::string_view text, bool (*keep)(unsigned char));

// What a "+" means to a reader: itself, or a space as in form bodies.
enum class PlusSign { Literal, Space };

// The text with every "%XX" turned back into its byte (either case of hex
// digit); nothing when an escape is cut short or not hex.
std::optional<std::string> percentDecode(std::string_view text, PlusSign plus);

}  // namespace eng

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorna::server {

using FormFields = std::map<std::string, std::string>;

// "%XX" escapes and "+" as space; nothing when an escape is broken.
std::optional<std::string> percentDecode(std::string_view text);

// A form body: split at "&", each piece at its first "=", both sides
// decoded. Nothing when an escape is broken or a name comes twice (which
// would make it ambiguous which value counts).
std::optional<FormFields> parseFormBody(std::string_view body);

}  // namespace vorna::server

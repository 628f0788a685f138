#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorna::server {

using FormFields = std::map<std::string, std::string>;

// A form body: split at "&", each piece at its first "=", both sides
// decoded ("%XX" escapes, "+" as space). Nothing when an escape is broken
// or a name comes twice (which would make it ambiguous which value counts).
std::optional<FormFields> parseFormBody(std::string_view body);

}  // namespace vorna::server

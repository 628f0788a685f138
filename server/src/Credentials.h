#pragma once

#include <string_view>

namespace vorna::server {

constexpr size_t kMaxCredentialBytes = 64;

// Account names and passwords: 1 to 64 bytes, no control characters.
bool isAcceptableCredential(std::string_view text);

constexpr size_t kMaxLabelBytes = 32;

// The client's own words about itself ("client", "type"): at most 32 bytes,
// no control characters, may be empty.
bool isAcceptableLabel(std::string_view text);

}  // namespace vorna::server

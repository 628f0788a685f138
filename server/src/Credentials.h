#pragma once

#include <string_view>

namespace vorna::server {

constexpr size_t kMaxCredentialBytes = 64;

// Account names and passwords: 1 to 64 bytes, no control characters.
bool isAcceptableCredential(std::string_view text);

}  // namespace vorna::server

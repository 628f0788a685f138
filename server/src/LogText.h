#pragma once

#include <string>
#include <string_view>

namespace vorna::server {

// The text as one safe log line: control bytes, DEL and backslash become
// "\xHH" escapes, so that a request cannot forge lines or send terminal
// escapes to whoever reads the log.
std::string escapeForLog(std::string_view text);

}  // namespace vorna::server

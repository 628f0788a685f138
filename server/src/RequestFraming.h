#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vorna::server {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// The status that refuses a request's framing before its body is read, or
// 0 when the body may be read: 400 for a broken, repeated or conflicting
// length, 413 for a declared body over `maxBody`, 415 for any content
// coding (a small body could unpack to gigabytes).
int framingRefusal(const HeaderList& headers, size_t maxBody);

}  // namespace vorna::server

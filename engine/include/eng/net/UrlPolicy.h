#pragma once

#include <string>

namespace eng::net {

// Bodies carry the player's password, so plain HTTP is only allowed to the
// machine itself; anything else must be HTTPS (with verified certificates).
bool isLoopbackHost(const std::string& host);

// True when a request to this URL may be sent; `loopback` tells the caller
// whether the host is the machine itself.
bool isSendableUrl(const std::string& url, bool* loopback = nullptr);

}  // namespace eng::net

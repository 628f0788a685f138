#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorna::server {

// Reply states the game tells apart: 0 success; 2 makes the game forget the
// stored login (unknown account, wrong password, nothing saved yet); 1 any
// other refusal.
enum ReplyState : int { kStateOk = 0, kStateRefused = 1, kStateNoLogin = 2 };

struct ServiceReply {
    int state = kStateRefused;
    std::string message;
    std::optional<std::int64_t> version;
    std::optional<std::string> record;

    // The JSON object the game reads: "state", "message" and, when set,
    // "version" and "record".
    std::string toJson() const;
};

}  // namespace vorna::server

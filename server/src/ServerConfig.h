#pragma once

#include <optional>
#include <string>

#include "PasswordHasher.h"

namespace vorna::server {

constexpr int kDefaultPort = 8765;
constexpr size_t kMaxBodyBytes = 16 * 1024;

struct ServerConfig {
    std::string host = "127.0.0.1";
    int port = kDefaultPort;  // 0 picks a free port
    std::string databasePath;
    bool logRequests = true;
    HashCost hashCost;
};

// The database in the user's data folder, e.g. ~/.local/share/vorna/server.db.
std::string defaultDatabasePath();

// "--listen HOST:PORT", "--db PATH", "--quiet"; nothing (with a reason in
// `error`) when the arguments are wrong.
std::optional<ServerConfig> parseCommandLine(int argc, const char* const* argv, std::string& error);

}  // namespace vorna::server

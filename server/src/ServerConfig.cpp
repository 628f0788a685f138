/*
 * Builds the server's settings from the command line, starting from the defaults in ServerConfig.
 * Options are read left to right, so a repeated one overrides the earlier value, and the first
 * wrong one ends parsing with a reason in error.
 */
#include "ServerConfig.h"

#include <charconv>

#include "eng/storage/DataFolder.h"

namespace vorna::server {

namespace {

bool parseListen(const std::string& text, ServerConfig& config) {
    // Splitting at the last colon lets IPv6 hosts through: "[::1]:8765" gives "[::1]" and "8765",
    // and the brackets are then removed.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string port = text.substr(colon + 1);
    int value = -1;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // Comparing end with the end of the text rejects trailing characters, as in "80x". The config
    // is written only after both parts pass.
    if (port.empty() || error != std::errc() || end != port.data() + port.size() || value < 0 ||
        value > 65535)
        return false;
    config.host = host;
    config.port = value;
    return true;
}

}  // namespace

std::string defaultDatabasePath() {
    return eng::storage::userDataFolder("vorna") + "/server.db";
}

std::optional<ServerConfig> parseCommandLine(int argc, const char* const* argv, std::string& error) {
    ServerConfig config;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--listen" && hasValue) {
            if (!parseListen(argv[++i], config)) {
                error = "--listen wants HOST:PORT";
                return std::nullopt;
            }
        } else if (option == "--db" && hasValue) {
            config.databasePath = argv[++i];
        } else if (option == "--quiet") {
            config.logRequests = false;
        } else {
            // An option that lacks its value also lands here, because its branch requires
            // hasValue.
            error = "unknown or incomplete option: " + option;
            return std::nullopt;
        }
    }
    if (config.databasePath.empty()) config.databasePath = defaultDatabasePath();
    return config;
}

}  // namespace vorna::server

/*
 * Checks how the server's arguments become a configuration: given values, defaults when there are
 * none, and no configuration at all for a bad list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ServerConfig.h"

using vorna::server::parseCommandLine;

namespace {

// Puts a program name in front, as main() would receive it. The error text is dropped; callers see
// only whether a configuration came back.
std::optional<vorna::server::ServerConfig> parse(std::vector<const char*> args) {
    args.insert(args.begin(), "vorna-server");
    std::string error;
    return parseCommandLine(static_cast<int>(args.size()), args.data(), error);
}

TEST(CommandLine, ReadsListenAddressAndDatabase) {
    auto config = parse({"--listen", "127.0.0.1:9001", "--db", "/tmp/x.db", "--quiet"});
    ASSERT_TRUE(config);
    EXPECT_EQ(config->host, "127.0.0.1");
    EXPECT_EQ(config->port, 9001);
    EXPECT_EQ(config->databasePath, "/tmp/x.db");
    EXPECT_FALSE(config->logRequests);

    // The brackets keep the colons of an IPv6 address apart from the one before the port, and are
    // not part of the host. Port 0 is accepted.
    auto v6 = parse({"--listen", "[::1]:0"});
    ASSERT_TRUE(v6);
    EXPECT_EQ(v6->host, "::1");
    EXPECT_EQ(v6->port, 0);
}

TEST(CommandLine, DefaultsToLoopbackAndTheUserDataFolder) {
    auto config = parse({});
    ASSERT_TRUE(config);
    EXPECT_EQ(config->host, "127.0.0.1");
    EXPECT_EQ(config->port, vorna::server::kDefaultPort);
    EXPECT_EQ(config->databasePath, vorna::server::defaultDatabasePath());
    EXPECT_NE(config->databasePath.find("/vorna/server.db"), std::string::npos);
}

TEST(CommandLine, RefusesBadArguments) {
    // 70000 is above the highest port, 65535, and "12x" must be refused whole, not read as 12.
    const std::vector<std::vector<const char*>> bad = {
        {"--listen"},
        {"--listen", "9000"},
        {"--listen", "host:"},
        {"--listen", "host:70000"},
        {"--listen", "host:12x"},
        {"--db"},
        {"--verbose"},
    };
    for (const auto& args : bad) EXPECT_FALSE(parse(args)) << args[0];
}

}  // namespace

/*
 * Tables which URLs the client may send to: the https ones pass, plain http passes for loopback
 * hosts, and other schemes or malformed text are refused.
 */
#include <gtest/gtest.h>

#include "eng/net/UrlPolicy.h"

namespace {

TEST(UrlPolicy, PlainHttpOnlyToThisMachine) {
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8765/user/read", true},
        {"http://127.8.9.10/", true},
        {"http://localhost:1/", true},
        {"http://LOCALHOST/", true},
        {"http://[::1]:8080/", true},
        {"https://games.example.com/user/read", true},
        {"https://127.0.0.1/", true},
        {"http://games.example.com/user/read", false},
        {"http://192.168.1.2/", false},
        {"http://128.0.0.1/", false},
        {"http://localhost.example.com/", false},
        {"http://[::2]/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
        {"", false},
    };
    for (const auto& [url, sendable] : cases) EXPECT_EQ(eng::net::isSendableUrl(url), sendable) << url;
}

}  // namespace

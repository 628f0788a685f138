/*
 * Checks the client's form encoding against exact expected text and by a round trip through the
 * server's own form parser, so the two sides have to agree.
 */
#include <gtest/gtest.h>

#include "FormBody.h"
#include "eng/net/FormEncoding.h"

using eng::net::formEncode;

namespace {

TEST(FormEncoding, OrdinaryValuesAreUnchanged) {
    for (const char* value : {"hero", "Player_01", "a.b-c~d", ""}) EXPECT_EQ(formEncode(value), value);
}

TEST(FormEncoding, SpecialBytesAreEscapedAndDecodeBackOnTheServer) {
    EXPECT_EQ(formEncode("a&b=c+d%e f"), "a%26b%3Dc%2Bd%25e%20f");
    EXPECT_EQ(formEncode("侠"), "%E4%BE%A0");
    // The explicit length 3 keeps the leading NUL byte. "%2B" has to come back as those three
    // characters, not as a plus.
    const std::string values[] = {"a&b=c+d%e f", "侠客 行", std::string("\0\x01\xff", 3), "%2B"};
    for (const auto& value : values) {
        auto fields = vorna::server::parseFormBody("account=" + formEncode(value) + "&password=x");
        ASSERT_TRUE(fields);
        EXPECT_EQ(fields->at("account"), value);
    }
}

}  // namespace

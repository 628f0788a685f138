/*
 * Checks that a URL-encoded body is split into named, decoded fields, or refused as a whole when
 * an escape is broken or a name comes twice.
 */
#include <gtest/gtest.h>

#include "FormBody.h"

using vorna::server::FormFields;
using vorna::server::parseFormBody;

namespace {

struct FormCase {
    const char* body;
    bool ok;
    FormFields fields;
};

TEST(FormBody, SplitsAndDecodesLikeStandardFormEncoding) {
    // The split comes before the decoding, so "x%26y" keeps its ampersand, and only the first "="
    // divides name from value. Names are decoded before they are compared, which makes "a" and
    // "%61" duplicates.
    const FormCase cases[] = {
        {"account=a&password=b", true, {{"account", "a"}, {"password", "b"}}},
        {"a=x%26y&b=%3D", true, {{"a", "x&y"}, {"b", "="}}},
        {"a=b=c", true, {{"a", "b=c"}}},
        {"a=1+2", true, {{"a", "1 2"}}},
        {"a=%2B%25", true, {{"a", "+%"}}},
        {"a=%E4%BE%A0%e5%ae%a2", true, {{"a", "侠客"}}},
        {"%61=1", true, {{"a", "1"}}},
        {"&&a=1&", true, {{"a", "1"}}},
        {"flag", true, {{"flag", ""}}},
        {"a=", true, {{"a", ""}}},
        {"", true, {}},
        {"a=%zz", false, {}},
        {"a=%4", false, {}},
        {"a=%", false, {}},
        {"a=1&a=2", false, {}},
        {"a=1&%61=2", false, {}},
    };
    for (const auto& c : cases) {
        auto parsed = parseFormBody(c.body);
        ASSERT_EQ(parsed.has_value(), c.ok) << c.body;
        if (c.ok) {
            EXPECT_EQ(*parsed, c.fields) << c.body;
        }
    }
}

TEST(FormBody, KeepsBytesOfRawUtf8AndNul) {
    using namespace std::string_literals;
    auto parsed = parseFormBody("a=侠%00客"s);
    ASSERT_TRUE(parsed);
    // The s suffix keeps the full length; as a plain C string the expected value would end at the
    // NUL.
    EXPECT_EQ(parsed->at("a"), "侠\0客"s);
}

}  // namespace

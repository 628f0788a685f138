/*
 * Pins down how JsonDocument sorts its input and how its getters answer. Text that is not JSON
 * gives an invalid document, JSON of another kind gives a valid one that is not an object, and an
 * object gives typed lookups that return nullopt for a missing key or a wrong type instead of
 * converting.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "eng/json/JsonDocument.h"

using eng::JsonDocument;

namespace {

TEST(JsonDocument, IntegersMustBeWholeAndFit32Bits) {
    // The pairs straddle both ends of the range: 2147483647 passes and 2147483648 does not. 1.0
    // and 1e2 are refused although their values are whole, because they are not written as
    // integers.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {R"({"v":0})", 0},
        {R"({"v":-7})", -7},
        {R"({"v":2147483647})", 2147483647},
        {R"({"v":-2147483648})", -2147483648},
        {R"({"v":2147483648})", std::nullopt},
        {R"({"v":-2147483649})", std::nullopt},
        {R"({"v":18446744073709551616})", std::nullopt},
        {R"({"v":1.0})", std::nullopt},
        {R"({"v":1e2})", std::nullopt},
        {R"({"v":"3"})", std::nullopt},
        {R"({"v":true})", std::nullopt},
        {R"({"v":null})", std::nullopt},
        {R"({"w":1})", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(JsonDocument::parse(text).integer("v"), expected) << text;
}

TEST(JsonDocument, TextsAreDecodedToUtf8) {
    const auto doc = JsonDocument::parse(R"({"m":"\u7f51\u7edc \ud83d\ude00\n\"q\"","n":5,"u":"侠客"})");
    ASSERT_TRUE(doc.isObject());
    EXPECT_EQ(doc.text("m"), "网络 😀\n\"q\"");
    EXPECT_EQ(doc.text("u"), "侠客");
    EXPECT_EQ(doc.text("n"), std::nullopt);
    EXPECT_EQ(doc.text("missing"), std::nullopt);
    EXPECT_TRUE(doc.has("n"));
    EXPECT_FALSE(doc.has("missing"));
}

TEST(JsonDocument, AnythingButJsonIsAnInvalidDocument) {
    const std::string cases[] = {
        "",
        "<html>502 Bad Gateway</html>",
        "{",
        R"({"state":0,})",
        R"({"m":"\ud800"})",     // lone surrogate
        "{\"m\":\"\xff\xfe\"}",  // not UTF-8
        R"({"state":0} trailing)",
        std::string(200000, '['),  // deep and unclosed
    };
    for (const auto& text : cases) {
        const auto doc = JsonDocument::parse(text);
        EXPECT_FALSE(doc.valid()) << text.substr(0, 30);
        EXPECT_FALSE(doc.isObject());
        EXPECT_EQ(doc.integer("state"), std::nullopt);
    }
}

TEST(JsonDocument, OtherJsonIsValidButNotAnObject) {
    for (const char* text : {"[1,2]", "7", R"("state")", "null"}) {
        const auto doc = JsonDocument::parse(text);
        EXPECT_TRUE(doc.valid()) << text;
        EXPECT_FALSE(doc.isObject()) << text;
        EXPECT_FALSE(doc.has("state"));
    }
    // The brackets balance this time. The test asks that such depth does not crash the parser, and
    // leaves open whether the document counts as valid.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(JsonDocument::parse(deep).isObject());
}

}  // namespace

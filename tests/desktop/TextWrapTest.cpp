#include <gtest/gtest.h>

#include "eng/sdl/TextWrap.h"

using eng::sdl::wrapText;

namespace {

// Every character 10 wide, Chinese ones too (counted per code point).
float fixedWidth(const std::string& s) {
    float w = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) w += 10;
    return w;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(TextWrap, BreaksWithinTheWidth) {
    struct Case {
        const char* text;
        float width;
        Lines lines;
    };
    const Case cases[] = {
        {"hello world", 0, {"hello world"}},      // no width: no wrapping
        {"hello world", 200, {"hello world"}},    // fits
        {"hello world", 80, {"hello", "world"}},  // words move whole, the blank goes
        {"a b c d e f", 30, {"a b", "c d", "e f"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},          // a word wider than the line
        {"一二三四五六七", 30, {"一二三", "四五六", "七"}},  // Chinese breaks anywhere
        {"你好 world", 60, {"你好", "world"}},
        {"one\ntwo three", 50, {"one", "two", "three"}},  // "\n" always breaks
        {"one\r\n\ntwo", 50, {"one", "", "two"}},         // empty lines stay
        {"", 50, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrapText(c.text, c.width, fixedWidth), c.lines) << c.text << " at " << c.width;
        if (c.width <= 0) continue;
        for (const std::string& l : wrapText(c.text, c.width, fixedWidth))
            EXPECT_LE(fixedWidth(l), c.width) << l;
    }
}

TEST(TextWrap, BrokenUtf8StillEnds) {
    const std::string text = "ab\xE4\xB8zz\xFF";
    const Lines lines = wrapText(text, 20, fixedWidth);
    std::string joined;
    for (const std::string& l : lines) joined += l;
    EXPECT_EQ(joined, text);
}

/*
 * Covers percent coding, where each format chooses which bytes stay bare and whether a plus means
 * a space, and then the store file format, which leaves both characters as they are.
 */
#include <gtest/gtest.h>

#include <string>

#include "eng/PercentCoding.h"
#include "eng/storage/StoreFileFormat.h"

using eng::percentDecode;
using eng::PlusSign;

namespace {

bool onlyLetters(unsigned char c) {
    return c >= 'a' && c <= 'z';
}

TEST(PercentCoding, EscapesWhatTheFormatRefusesInUpperCaseHex) {
    // The encoder appends, so this start has to survive.
    std::string out = "x=";
    eng::appendPercentEncoded(out, "ab c+\xff", onlyLetters);
    EXPECT_EQ(out, "x=ab%20c%2B%FF");
}

TEST(PercentCoding, PlusIsASpaceOnlyWhereTheFormatSaysSo) {
    EXPECT_EQ(percentDecode("a+b%2B", PlusSign::Space), "a b+");
    EXPECT_EQ(percentDecode("a+b%2B", PlusSign::Literal), "a+b+");
}

TEST(PercentCoding, ReadsEitherCaseAndRefusesBrokenEscapes) {
    EXPECT_EQ(percentDecode("%e4%BE%a0", PlusSign::Literal), "侠");
    // In turn: no digits, one digit, a bad first digit and a bad second digit.
    for (const char* text : {"%", "%4", "a%G0", "%0g"}) {
        EXPECT_FALSE(percentDecode(text, PlusSign::Literal)) << text;
        EXPECT_FALSE(percentDecode(text, PlusSign::Space)) << text;
    }
}

TEST(PercentCoding, StoreFilesKeepPlusAndSpaceAsTheyAre) {
    const eng::storage::StoreEntries entries = {{"a b", "1+2=3\n%"}};
    const std::string text = eng::storage::formatStoreFile(entries);
    // A bare = or newline in the value would blur the key=value lines, so both are escaped, as is
    // the percent sign itself.
    EXPECT_EQ(text, "a b=1+2%3D3%0A%25\n");
    EXPECT_EQ(eng::storage::parseStoreFile(text), entries);
}

}  // namespace

/*
 * Tests the text packing tool's parsers and its UTF-8 check on strings held in memory. ParseSource
 * and ParseManifest return false for bad input, and ParseSource also fills an error message that
 * begins with the line number.
 */
#include <gtest/gtest.h>

#include <string>

#include "Manifest.h"
#include "SourceFile.h"
#include "Utf8.h"

namespace {

using textpack::ParseManifest;
using textpack::ParseSource;
using textpack::SourceFile;

TEST(TextpackSource, ReadsEntriesInOrderWithExplicitEmpties) {
    SourceFile source;
    std::string error;
    // The note before the first header is skipped. Text 0 keeps its inner line break but loses the
    // blank lines at its end, and text 2 keeps its leading and trailing spaces.
    ASSERT_TRUE(ParseSource("note for editors\n## 0\n一\n二\n\n\n## 1 (empty)\n## 2\n  三 \n", source, error))
        << error;
    ASSERT_EQ(source.texts.size(), 3u);
    EXPECT_EQ(source.texts[0], "一\n二");
    EXPECT_EQ(source.texts[1], "");
    EXPECT_EQ(source.texts[2], "  三 ");
}

TEST(TextpackSource, RejectsMistakesWithTheLineNumber) {
    struct Case {
        const char* content;
        const char* errorStart;
    };
    const Case cases[] = {
        {"## 0\na\n## 2\nb\n", "line 3: expected text 1"},            // gap
        {"## 0\na\n## 0\nb\n", "line 3: expected text 1"},            // repeat
        {"## 0\n## 1\nb\n", "line 1: text 0 has no lines"},           // forgotten text
        {"## 0 (empty)\nstray\n", "line 1: text 0 is marked empty"},  // marked empty but not
        {"## x\n", "line 1: malformed"},
        {"## 0 trailing\n", "line 1: malformed"},
        {"## 0\nwindows\r\n", "line 2: carriage return"},
    };
    for (const Case& c : cases) {
        SourceFile source;
        std::string error;
        EXPECT_FALSE(ParseSource(c.content, source, error)) << c.content;
        // rfind from position 0 can only match at the very start, so this is a prefix test and the
        // rest of the message may vary.
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
    }
}

TEST(TextpackManifest, NeedsKeysAndFilesInOrderWithByteKeys) {
    textpack::Manifest manifest;
    std::string error;
    ASSERT_TRUE(ParseManifest("# c\nkeys K k.h\nfile 0 a.txt 3 0xff T0 t.h\nfile 1 b.txt 1 7 T1 t.h\n",
                              manifest, error))
        << error;
    ASSERT_EQ(manifest.files.size(), 2u);
    EXPECT_EQ(manifest.files[0].key, 255);
    EXPECT_EQ(manifest.files[1].textCount, 1);
    // In turn: numbering that starts at 1, a key one above the byte limit of 255, a file line with
    // no keys line before it, a text count of 0, and an unknown word "files".
    for (const char* bad : {"keys K k.h\nfile 1 a.txt 3 1 T t.h\n", "keys K k.h\nfile 0 a.txt 3 256 T t.h\n",
                            "file 0 a.txt 3 1 T t.h\n", "keys K k.h\nfile 0 a.txt 0 1 T t.h\n",
                            "keys K k.h\nfiles 0 a.txt 3 1 T t.h\n"}) {
        EXPECT_FALSE(ParseManifest(bad, manifest, error)) << bad;
    }
}

TEST(TextpackUtf8, AcceptsChineseAndRejectsBrokenSequences) {
    EXPECT_TRUE(textpack::IsValidUtf8("江湖「险恶」，~SB"));
    // Each of the two characters takes three bytes, so four bytes end after the first byte of the
    // second character.
    EXPECT_FALSE(textpack::IsValidUtf8(std::string("江湖").substr(0, 4)));  // cut sequence
    // These two bytes would encode "/", which fits in one byte.
    EXPECT_FALSE(textpack::IsValidUtf8("\xC0\xAF"));                        // overlong
    // These bytes would encode U+D800, a surrogate, which UTF-8 does not allow.
    EXPECT_FALSE(textpack::IsValidUtf8("\xED\xA0\x80"));                    // surrogate
    EXPECT_FALSE(textpack::IsValidUtf8("\xFF"));
}

}  // namespace

/*
 * Tests reading single texts out of a scrambled file by number. The fixture tests go through
 * Text(), which finds the file under the asset root, while the Decode tests pass bytes straight in
 * and need no file. Tests of damaged data alter a copy of the first fixture file and point the
 * asset root at that copy. The fixture class saves the root before each test and puts it back
 * afterwards, so a test may change it freely.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/ScrambledTextFile.h"
#include "eng/Assets.h"
#include "fixture_tables.h"

namespace {

// Five texts need the six offsets of FixtureOffsets0, as the last one marks the end of text 4.
const ScrambledTextFile kFirst{"default/0.bin", FixtureOffsets0, 5, FixtureKeys[0]};
const ScrambledTextFile kSecond{"default/1.bin", FixtureOffsets1, 2, FixtureKeys[1]};

class ScrambledTextFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedRoot_ = eng::Assets::root();
        eng::Assets::setRoot(VORNA_TEXTS_FIXTURE_ROOT);
    }
    void TearDown() override { eng::Assets::setRoot(savedRoot_); }

    // The first fixture file's bytes as the tool wrote them.
    static std::vector<std::uint8_t> FirstFileBytes() { return eng::Assets::readBytes("default/0.bin"); }

    // Writes bytes as "default/0.bin" of a folder of its own and returns the folder.
    static std::string WriteCopy(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // TempDir() ends with a separator, so the name is simply appended. The mkdir results are
        // ignored, which lets a folder left by an earlier run be reused.
        const std::string folder = ::testing::TempDir() + name;
        ::mkdir(folder.c_str(), 0777);
        ::mkdir((folder + "/default").c_str(), 0777);
        std::ofstream out(folder + "/default/0.bin", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The stream's destructor flushes and closes the file on return, so the caller reads
        // complete bytes.
        return folder;
    }

  private:
    std::string savedRoot_;
};

TEST_F(ScrambledTextFileTest, ReadsEveryTextBackAsWritten) {
    struct Case {
        const ScrambledTextFile& file;
        int number;
        std::string text;
    };
    const Case cases[] = {
        {kFirst, 0, "甲乙丙"}, {kFirst, 1, ""},   {kFirst, 2, "第一行\n第二行"}, {kFirst, 3, "末尾"},
        {kFirst, 4, "last"},   {kSecond, 0, "x"}, {kSecond, 1, "另一把钥匙"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.file.Text(c.number), c.text) << "text " << c.number;
}

TEST_F(ScrambledTextFileTest, ToolWritesScrambledBytesAndConsistentOffsets) {
    const std::vector<std::uint8_t> bytes = eng::Assets::readBytes("default/0.bin");
    EXPECT_EQ(FixtureOffsets0[0], 0);
    EXPECT_EQ(FixtureOffsets0[1], FixtureOffsets0[2]) << "the empty text has equal offsets";
    EXPECT_EQ(FixtureOffsets0[5], static_cast<int>(bytes.size()));
    // Stops the test here on an empty file, before bytes[0] is read.
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes[0], static_cast<std::uint8_t>("甲"[0])) << "the file must not hold plain text";
    EXPECT_NE(FixtureKeys[0], FixtureKeys[1]);
}

TEST_F(ScrambledTextFileTest, NumbersOutsideTheSetGiveEmptyTexts) {
    // The first file holds texts 0 to 4, so 5 is the nearest number too high, even though the
    // offset table has an entry at that index.
    for (int number : {-1, 5, 1000, -1000}) EXPECT_EQ(kFirst.Text(number), "") << number;
    EXPECT_EQ(kSecond.Text(2), "");
}

TEST_F(ScrambledTextFileTest, MissingFileGivesEmptyTexts) {
    eng::Assets::setRoot(::testing::TempDir() + "no_such_folder");
    EXPECT_EQ(kFirst.Text(0), "");
    EXPECT_EQ(kFirst.Text(4), "");
}

TEST_F(ScrambledTextFileTest, ShortFileCutsTheTextThatCrossesItsEnd) {
    // Cut inside text 2, after its first line and the line break.
    const std::size_t cut = static_cast<std::size_t>(FixtureOffsets0[2]) + std::string("第一行\n").size();
    // Text 0 takes 9 bytes and text 1 none, so text 2 starts at 9. Its first line and line break
    // take 10 more, which puts the cut at 19. Text 0 survives whole, text 2 keeps its first line,
    // and texts 3 and 4 start beyond the end and come back empty.
    std::vector<std::uint8_t> bytes = FirstFileBytes();
    bytes.resize(cut);
    eng::Assets::setRoot(WriteCopy("texts_short", bytes));
    EXPECT_EQ(kFirst.Text(0), "甲乙丙");
    EXPECT_EQ(kFirst.Text(2), "第一行\n");
    EXPECT_EQ(kFirst.Text(3), "");
    EXPECT_EQ(kFirst.Text(4), "");
}

TEST_F(ScrambledTextFileTest, TextEndsAtItsFirstZeroByte) {
    // Make the third byte of text 4 ("last") unscramble to zero.
    std::vector<std::uint8_t> bytes = FirstFileBytes();
    // Unscrambling is an exclusive or with the key's low byte, so a stored byte equal to that byte
    // becomes zero. At index 2 of "last" this leaves "la"; text 3 lies before the changed byte and
    // stays whole.
    bytes[FixtureOffsets0[4] + 2] = static_cast<std::uint8_t>(FixtureKeys[0]);
    eng::Assets::setRoot(WriteCopy("texts_zero", bytes));
    EXPECT_EQ(kFirst.Text(4), "la");
    EXPECT_EQ(kFirst.Text(3), "末尾");
}

TEST(ScrambledTextDecode, OnlyTheLowByteOfTheKeyCounts) {
    const int offsets[] = {0, 2};
    const ScrambledTextFile file{"unused", offsets, 1, 0x1A7};
    // 'o' is 0x6F and is stored as 0xC8. Decoding with the low byte 0xA7 of 0x1A7 gives 0x6F
    // again; the higher bits of the key must have no effect.
    const std::vector<std::uint8_t> bytes = {'o' ^ 0xA7, 'k' ^ 0xA7};
    EXPECT_EQ(file.Decode(bytes, 0), "ok");
}

TEST(ScrambledTextDecode, OffsetsBeyondTheBytesNeverReadPastThem) {
    const int offsets[] = {0, 2, 50, 40};  // a table that runs past the data and falls
    // Key 0 leaves the bytes as they are, so the expected texts can be read directly from the
    // array.
    const ScrambledTextFile file{"unused", offsets, 3, 0};
    const std::vector<std::uint8_t> bytes = {'o', 'k', 'm', 'o'};
    EXPECT_EQ(file.Decode(bytes, 0), "ok");
    // Text 1 claims bytes 2 to 50 but only four exist, so it is clipped to "mo". Text 2 starts at
    // 50, past the data, and its end lies before its start, so it must be empty.
    EXPECT_EQ(file.Decode(bytes, 1), "mo");
    EXPECT_EQ(file.Decode(bytes, 2), "");
}

}  // namespace

/*
 * Pins down the save record, a list of 350 integers kept as comma-separated text, from both ends.
 * Writing is compared with a table of a new game's values; loading is mostly fed that table with
 * chosen positions changed and the sum redone. A load has three outcomes here: Applied replaces
 * the state, Unreadable leaves it alone, and GameEnded ends the game, for some causes also
 * forgetting the player. The state is global, so the loops over cases reset it with restart() or
 * ResetGameState().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveTestKit.h"
#include "ScriptedDice.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "eng/Director.h"
#include "save/SaveRecordReader.h"
#include "save/SaveRecordText.h"
#include "save/SaveRecordWriter.h"

namespace {

std::string saveText() {
    return SaveRecordText(BuildSaveRecord());
}

// The record of a new game, position by position.
std::vector<std::int32_t> newGameValues() {
    // Position 0 is covered by the sum check on loading. 26078 is what positions 1 to 249 add up
    // to; the goods from 250 on are not in that figure.
    std::vector<std::int32_t> v = {26078, 1280, 720, 3};
    // "风骚员外" cut to its first two characters: E9 A3 8E E9 AA 9A.
    v.insert(v.end(), {-23, -93, -114, -23, -86, -102});
    // Sex, ExHP, Time, Group, PullPower, PullMagic, NowHP, ValueHP, MaxHP.
    v.insert(v.end(), {0, 13, 3584, 0, 0, 0, 100, 100, 100});
    // NowFP, MaxFP, NowMP, MaxMP, NowMP, Food, Water, Exp, SkillPoint, Money.
    v.insert(v.end(), {0, 0, 0, 0, 0, 100, 100, 0, 0, 100});
    // Six attributes, Appearance, IsMarried, Luck, TeacherID, Roleno.
    v.insert(v.end(), {20, 20, 20, 20, 20, 20, 0, 0, 0, 0, 10001});
    // 255 marks an empty skill slot, here at positions 40 to 47 and in the first value of each
    // five-value slot from 50 on.
    v.insert(v.end(), 8, 255);   // no skill in use
    v.insert(v.end(), {0, -1});  // rating 0, looks not yet shown
    for (int s = 0; s < 32; ++s) v.insert(v.end(), {255, 0, 0, 0, 0});
    // Story word w sits at position 210 + w, so word 9 is at 219 and the mark of word 14 at 224.
    for (int w = 0; w < 40; ++w) v.push_back(w == 14 ? -1 : 0);  // the save mark
    // A goods row is id, worn flag, count, and row i starts at 250 + 3 x i. With 31 empty rows and
    // four closing zeros the record ends at 250 + 96 + 4 = 350 values.
    v.insert(v.end(), {42, 0, 1});                               // one cloth garment
    v.insert(v.end(), 31 * 3 + 4, 0);
    return v;
}

// A valid record of a new game, changed at some positions and summed again.
std::string newGameWith(std::initializer_list<std::pair<int, std::int32_t>> changes) {
    auto v = newGameValues();
    for (const auto& [pos, value] : changes) v[pos] = value;
    // Without a matching sum a changed record could end the game for its sum, hiding how the
    // changed value itself is treated.
    resum(v);
    return recordTextOf(v);
}

TEST_F(SaveTest, NewGameRecordIsThe350ValuesOfTheTable) {
    const auto expected = newGameValues();
    ASSERT_EQ(expected.size(), 350u);
    EXPECT_EQ(saveText(), recordTextOf(expected));
    EXPECT_EQ(VCore::SaveStory[14], -1);
}

TEST_F(SaveTest, WriteThenReadGivesTheSameState) {
    playSomeGame();
    const std::string text = saveText();
    // Taken after saveText(), because building a record also changes the live state, such as story
    // word 14.
    const auto before = savedState();
    const std::string name = VPlayer::Name;
    ResetGameState();
    ASSERT_EQ(LoadSaveRecord(text), RecordLoad::Applied);
    EXPECT_EQ(savedState(), before);
    EXPECT_EQ(VPlayer::Name, name);
    EXPECT_EQ(VPlayer::MaxHP, 300);  // 400 / 4 + 100 + 20 x (19 - 14)
}

TEST_F(SaveTest, NamesAreCutAtWholeCharactersAndReadUpToTheFirstZero) {
    struct Case {
        std::string name;
        std::vector<std::int32_t> bytes;
        std::string loaded;
    };
    // Six positions hold the name as signed UTF-8 bytes, so 0xE4 is stored as -28; unused ones are
    // 0.
    const Case cases[] = {
        {"中", {-28, -72, -83, 0, 0, 0}, "中"},
        {"中文字符", {-28, -72, -83, -26, -106, -121}, "中文"},
        {"a中b", {97, -28, -72, -83, 98, 0}, "a中b"},
        {"ab中文", {97, 98, -28, -72, -83, 0}, "ab中"},  // 文 would need bytes 6..8
        {"霜", {-23, -100, -100, 0, 0, 0}, "霜"},        // two 0x9C bytes
        {"abcdefgh", {97, 98, 99, 100, 101, 102}, "abcdef"},
    };
    for (const Case& c : cases) {
        ResetGameState();
        VPlayer::Name = c.name;
        const std::string text = saveText();
        const auto record = ParseSaveRecord(text);
        ASSERT_TRUE(record);
        EXPECT_EQ(std::vector<std::int32_t>(record->begin() + 4, record->begin() + 10), c.bytes) << c.name;
        VPlayer::Name.clear();
        ASSERT_EQ(LoadSaveRecord(text), RecordLoad::Applied) << c.name;
        EXPECT_EQ(VPlayer::Name, c.loaded);
    }
}

// Time 4096 is 16 x 256; a new game starts at 3584, which is 14 x 256, and its record shows no
// roll.
TEST_F(SaveTest, LooksAreRolledOnceFromAge16) {
    // v = 20 + 0 + 20 - 20 = 20; 10 + Random(10); food below 100 takes Random(3).
    VPlayer::Time = 4096;
    VPlayer::Food = 99;
    ScriptedDice dice{7, 2};
    const auto record = BuildSaveRecord();
    EXPECT_EQ(dice.Draws(), (std::vector<int>{10, 3}));
    EXPECT_EQ(VPlayer::Appearance, 12);  // 10 + 7 - 2 = 15, held at 12
    EXPECT_EQ(record[35], 12);
    EXPECT_EQ(record[49], 0);  // the looks as they were before the roll
    // Position 221 is story word 11. It is 0 in a new game's record and 1 after the roll, and the
    // second build below draws no more dice.
    EXPECT_EQ(record[221], 1);
    BuildSaveRecord();
    EXPECT_EQ(dice.Draws().size(), 2u);
}

TEST_F(SaveTest, FailedChecksEndTheGameAndChangeNothingElse) {
    struct Case {
        const char* what;
        std::string text;
        bool forgetsPlayer;
    };
    // Changed without resum(), so that the sum itself is what fails.
    auto badSum = newGameValues();
    badSum[0] += 1;
    const Case cases[] = {
        {"sum", recordTextOf(badSum), true},
        {"name", newGameWith({{4, 0}}), true},
        {"attributes 161", newGameWith({{29, 40}, {30, 40}, {31, 41}, {32, 40}}), false},
    };
    for (const Case& c : cases) {
        restart();
        VPlayer::Money = 4242;
        EXPECT_EQ(LoadSaveRecord(c.text), RecordLoad::GameEnded) << c.what;
        EXPECT_TRUE(director().isEnding()) << c.what;
        EXPECT_EQ(VPlayer::Money, 4242) << c.what;
        // A bad sum or an empty name forgets the player; an attribute total over 160 ends the game
        // but keeps name and Roleno.
        EXPECT_EQ(VPlayer::Roleno, c.forgetsPlayer ? -1 : 10001) << c.what;
        EXPECT_EQ(VPlayer::Name.empty(), c.forgetsPlayer) << c.what;
    }
}

TEST_F(SaveTest, AttributeTotalOf160Loads) {
    ASSERT_EQ(LoadSaveRecord(newGameWith({{29, 40}, {30, 40}, {31, 40}, {32, 40}})), RecordLoad::Applied);
    EXPECT_EQ(VPlayer::pWUXING, 40);
    EXPECT_FALSE(director().isEnding());
}

TEST_F(SaveTest, UnreadableRecordsChangeNothing) {
    const auto full = newGameValues();
    // The dropped last value is a 0, so the total stays the same and the length alone is wrong.
    const std::string short349 = recordTextOf(std::vector<std::int32_t>(full.begin(), full.end() - 1));
    // Forged level 0 is refused here because 219 is set to 1: a new game also has 0 at 217, but
    // loads with 219 at 0.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"349 values", short349},
        {"sex 2", newGameWith({{10, 2}})},
        {"comprehension 0", newGameWith({{31, 0}})},
        {"looks -1", newGameWith({{35, -1}})},
        {"figure not a look", newGameWith({{39, 10002}})},
        {"skill in use 54", newGameWith({{43, 54}})},
        {"skill slot -1", newGameWith({{55, -1}})},
        {"goods 92", newGameWith({{253, 92}})},
        {"goods -1", newGameWith({{250, -1}})},
        {"forged level 0", newGameWith({{219, 1}, {217, 0}, {218, 0}})},
        {"forged level 51", newGameWith({{219, 1}, {217, 51}, {218, 0}})},
        {"forging code 37", newGameWith({{219, 1}, {217, 5}, {218, 37}})},
        {"forging code 1792", newGameWith({{219, 1}, {217, 5}, {218, 1792}})},
        {"ordered weapon class 17", newGameWith({{214, 1}, {215, 17}})},
    };
    for (const auto& [what, text] : cases) {
        restart();
        VPlayer::Money = 4242;
        EXPECT_EQ(LoadSaveRecord(text), RecordLoad::Unreadable) << what;
        EXPECT_EQ(VPlayer::Money, 4242) << what;
        EXPECT_EQ(VPlayer::Name, "风骚员外") << what;
        EXPECT_FALSE(director().isEnding()) << what;
    }
}

TEST_F(SaveTest, EdgesOfTheRangesLoad) {
    // Code 1791 is 6 x 256 + 255, the last one before the refused 1792; level 50 is likewise one
    // below the refused 51.
    EXPECT_EQ(LoadSaveRecord(newGameWith({{219, 1}, {217, 50}, {218, 1791}, {215, 16}})),
              RecordLoad::Applied);
    EXPECT_EQ(LoadSaveRecord(newGameWith({{219, 1}, {217, 1}, {218, 36}, {39, 10201}, {31, 1}})),
              RecordLoad::Applied);
    EXPECT_EQ(LoadSaveRecord(newGameWith({{43, 53}, {55, 53}, {253, 91}, {10, 1}})), RecordLoad::Applied);
}

TEST_F(SaveTest, WornGoodsComeBackAndFlagsNoSlotCanTakeAreDropped) {
    // Cloth (body slot 2) and a long sword worn; food "worn"; a second garment on slot 2.
    ASSERT_EQ(LoadSaveRecord(newGameWith({{251, 1},
                                          {253, 17},
                                          {254, 1},
                                          {255, 1},
                                          {256, 5},
                                          {257, 1},
                                          {258, 2},
                                          {259, 43},
                                          {260, 1},
                                          {261, 1}})),
              RecordLoad::Applied);
    // Garment 42 comes first and keeps slot 2, so 43 loses its worn flag; the food loses its flag
    // but keeps its count of 2.
    EXPECT_EQ(VPlayer::UsedGoods[2], 42);
    EXPECT_EQ(VPlayer::UsedGoods[15], 17);
    EXPECT_EQ(VPlayer::Goods[0].worn, 1);
    EXPECT_EQ(VPlayer::Goods[1].worn, 1);
    EXPECT_EQ(VPlayer::Goods[2].worn, 0);
    EXPECT_EQ(VPlayer::Goods[2].count, 2);
    EXPECT_EQ(VPlayer::Goods[3].worn, 0);
    EXPECT_EQ(VPlayer::GetWeapon(), 17);
}

TEST_F(SaveTest, ValuesAreReadByTheirLeadingDigits) {
    // Money (position 28) written as " +77abc"; values after the 350th are ignored.
    auto v = newGameValues();
    v[28] = 77;
    resum(v);
    std::string text = recordTextOf(v);
    // The first ",77," has to be the money, and the new text must still read as 77 for the sum to
    // hold.
    text.replace(text.find(",77,"), 4, ", +77abc,");
    text += "5,6,";
    ASSERT_EQ(LoadSaveRecord(text), RecordLoad::Applied);
    EXPECT_EQ(VPlayer::Money, 77);
    // Digits beyond 32 bits are held at the limit instead of wrapping.
    const auto huge = ParseSaveRecord("99999999999," + text.substr(text.find(',') + 1));
    ASSERT_TRUE(huge);
    // ParseSaveRecord() returns the values without checking the sum, so the oversized number can
    // stand at position 0.
    EXPECT_EQ((*huge)[0], 2147483647);
}

}  // namespace

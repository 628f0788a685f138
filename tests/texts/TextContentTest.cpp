// Checks the real text files the build writes from assets-src/texts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RealAssetsTest.h"
#include "RealTexts.h"
#include "Utf8.h"
#include "data/AskedTexts.h"
#include "data/V.h"
#include "data/VSkillData.h"
#include "eng/Assets.h"

namespace {

using asked_texts::TextFile;

class TextContentTest : public RealAssetsTest {};

// Removes the allowed marks so that any ASCII letter left over is a stray one: with the marks "SB"
// and "N", "N打SB" becomes "打", while "SX" stays and fails the letter check.
std::string WithoutMarks(std::string text, std::initializer_list<const char*> marks) {
    for (const char* mark : marks) text = V::replace(text, mark, "");
    return text;
}

// Works byte by byte on UTF-8, because the bytes of a multi-byte character are all 0x80 or higher
// and can't be mistaken for a letter.
bool HasAsciiLetter(const std::string& text) {
    for (char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    }
    return false;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The pointers form a half-open array range, but each entry's first and last are both included.
bool InRanges(int number, TextFile file, const asked_texts::Range* begin, const asked_texts::Range* end) {
    for (const asked_texts::Range* r = begin; r != end; ++r) {
        if (r->file == file && number >= r->first && number <= r->last) return true;
    }
    return false;
}

bool IsFilledDialog(int number) {
    return InRanges(number, TextFile::Dialog, std::begin(asked_texts::kFilledDialogs),
                    std::end(asked_texts::kFilledDialogs));
}

// Moves a weapon skill uses (the weapon skills' groups and the three blade
// moves of the whirlwind special move, which strikes with the actor's weapon).
std::set<int> WeaponMoves() {
    std::set<int> moves = {87, 88, 89};
    // Each pair links a skill, pair[0], to a group of moves, pair[1].
    for (const auto& pair : VSkillData::attackMovesSkillSplit) {
        if (VSkillData::SkillSort[pair[0]] != VSkillData::KindWeapon) continue;
        // Group g covers the moves from MovesSplit[g] up to but not including MovesSplit[g + 1],
        // so the table needs an entry after the last group.
        for (int m = VSkillData::MovesSplit[pair[1]]; m < VSkillData::MovesSplit[pair[1] + 1]; ++m)
            moves.insert(m);
    }
    return moves;
}

TEST_F(TextContentTest, OffsetTablesDescribeTheFilesExactly) {
    for (const RealTextFile& file : RealTextFiles()) {
        const auto size = static_cast<int>(eng::Assets::readBytes(file.asset).size());
        // Starting at 0, never falling and ending at the file size together mean that the texts
        // cover every byte without gap or overlap. Equal neighbours are allowed and stand for an
        // empty text.
        EXPECT_EQ(file.offsets[0], 0) << file.asset;
        for (int n = 0; n < file.count; ++n)
            ASSERT_LE(file.offsets[n], file.offsets[n + 1]) << file.asset << " " << n;
        EXPECT_EQ(file.offsets[file.count], size) << file.asset;
    }
}

TEST_F(TextContentTest, EveryTextIsWholeValidUtf8) {
    for (const RealTextFile& file : RealTextFiles()) {
        for (int n = 0; n < file.count; ++n) {
            if (file.id == TextFile::Goods && n == 77) continue;  // built from the name, not read
            const std::string text = file.read(n);
            EXPECT_TRUE(textpack::IsValidUtf8(text)) << file.asset << " " << n;
            // A zero byte would cut the text short of its offsets.
            EXPECT_EQ(static_cast<int>(text.size()), file.offsets[n + 1] - file.offsets[n])
                << file.asset << " " << n;
        }
    }
}

TEST_F(TextContentTest, GoodsWithoutDescriptionAreEmpty) {
    const RealTextFile& goods = RealFile(TextFile::Goods);
    EXPECT_EQ(goods.read(0), "");
    for (int n = 79; n <= 91; ++n) EXPECT_EQ(goods.read(n), "") << n;
}

TEST_F(TextContentTest, EveryAskedTextHasText) {
    for (const asked_texts::Range& range : asked_texts::kAll) {
        const RealTextFile& file = RealFile(range.file);
        // Both ends of a range are asked for. A reader also gives "" for a number outside its set,
        // so a range that runs past the file's last text fails here too.
        for (int n = range.first; n <= range.last; ++n)
            EXPECT_NE(file.read(n), "") << range.asker << ": " << n;
    }
}

TEST_F(TextContentTest, DialogPlaceholdersOnlyWhereCallersFillThem) {
    const RealTextFile& dialog = RealFile(TextFile::Dialog);
    for (int n = 0; n < dialog.count; ++n) {
        std::string text = dialog.read(n);
        // Only dialogs listed as filled may hold "$o" and "$n". Elsewhere the marks stay in the
        // text and trip the checks below, and in a filled dialog any other "$" still does.
        if (IsFilledDialog(n)) text = WithoutMarks(text, {"$o", "$n"});
        EXPECT_FALSE(Contains(text, "$")) << "dialog " << n << ": " << text;
        EXPECT_FALSE(HasAsciiLetter(text)) << "dialog " << n << ": " << text;
    }
}

TEST_F(TextContentTest, DescriptionsHoldNoMarks) {
    for (TextFile id : {TextFile::Goods, TextFile::People}) {
        const RealTextFile& file = RealFile(id);
        for (int n = 0; n < file.count; ++n) {
            // Goods 77 is replaced by an empty text, which passes: its description is made from a
            // name that can change, not taken from the file.
            const std::string text = id == TextFile::Goods && n == 77 ? "" : file.read(n);
            EXPECT_FALSE(HasAsciiLetter(text) || Contains(text, "$") || Contains(text, "~"))
                << file.asset << " " << n;
        }
    }
}

TEST_F(TextContentTest, MoveTextsUseOnlyTheirMarks) {
    const RealTextFile& moves = RealFile(TextFile::Moves);
    const std::set<int> weaponMoves = WeaponMoves();
    for (int n = 0; n < moves.count; ++n) {
        const std::string text = moves.read(n);
        // The actor is "N" and the other side "SB": a plain "你" would be wrong for one of them.
        EXPECT_FALSE(Contains(text, "你") || Contains(text, "~")) << "move " << n << ": " << text;
        // With these marks gone no letter may remain. "SW" is accepted for every move at this
        // point and is limited to weapon moves by the next check.
        EXPECT_FALSE(HasAsciiLetter(WithoutMarks(text, {"SB", "SW", "SP", "N"})))
            << "move " << n << ": " << text;
        // A move outside the weapon set has no weapon for "SW" to name.
        if (Contains(text, "SW")) {
            EXPECT_TRUE(weaponMoves.count(n)) << "move " << n << " names a weapon: " << text;
        }
    }
}

TEST_F(TextContentTest, SpecialMoveTextsUseOnlyTheirMarks) {
    const RealTextFile& tricks = RealFile(TextFile::Tricks);
    // Shown at the ticks of a lasting state or on a nullified blow, when no
    // special move's name is at hand for "~".
    const std::set<int> tickTexts = {1, 5, 18, 27, 44, 53, 56, 96, 98, 99, 101};
    for (int n = 0; n < tricks.count; ++n) {
        const std::string text = tricks.read(n);
        // "N" and "SP" are not in this list, so unlike in move texts they count as stray letters.
        // "~" is no letter and is refused only for the tick texts below.
        EXPECT_FALSE(HasAsciiLetter(WithoutMarks(text, {"SB", "SW"})))
            << "special move text " << n << ": " << text;
        if (tickTexts.count(n)) {
            EXPECT_FALSE(Contains(text, "~")) << "special move text " << n << ": " << text;
        }
    }
}

TEST_F(TextContentTest, HarmTextsUseOnlyTheirMarksAndLifeStatesNone) {
    const RealTextFile& harm = RealFile(TextFile::Harm);
    for (int n = 0; n < harm.count; ++n) {
        const std::string text = harm.read(n);
        // Only "SB" is removed here, so an "SW" or "N" in a harm text fails as a stray letter.
        EXPECT_FALSE(HasAsciiLetter(WithoutMarks(text, {"SB"})) || Contains(text, "~")) << "harm " << n;
        // Life states follow a name in brackets and get no marks filled.
        if (n >= 37) {
            // "SB" needs its own check, since it was stripped before the letter check above and
            // would pass unseen.
            EXPECT_FALSE(Contains(text, "SB") || Contains(text, "你")) << "harm " << n << ": " << text;
        }
    }
}

}  // namespace

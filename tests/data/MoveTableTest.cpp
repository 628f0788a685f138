// Integrity of the move groups and move rows that the battle's move chooser reads.

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "GameTest.h"
#include "data/VSkillData.h"

namespace {

class MoveTable : public GameTest {};

// A reference to the whole array, not a pointer to its first row: it keeps the row count, which
// the range-based loop further down needs, and copies nothing.
const int (&kMoves)[VSkillData::MoveCount][VSkillData::MoveColumns] = VSkillData::MovesProperties;

// Group g covers the moves from MovesSplit[g] up to but not including MovesSplit[g + 1], so there
// is one bound more than there are groups. The strict rise means that no group is empty.
TEST_F(MoveTable, GroupsRiseFromZeroToTheLastMove) {
    ASSERT_EQ(std::size(VSkillData::MovesSplit), 40u);
    EXPECT_EQ(VSkillData::MovesSplit[0], 0);
    EXPECT_EQ(VSkillData::MovesSplit[39], 253);
    for (int g = 0; g < VSkillData::MoveGroups; ++g)
        EXPECT_LT(VSkillData::MovesSplit[g], VSkillData::MovesSplit[g + 1]) << g;
}

// Every (skill, group) pair names a skill of one of the kinds and an existing group.
template <size_t N>
void expectSplitPairs(const int (&pairs)[N][2], std::initializer_list<int> kinds) {
    for (const auto& pair : pairs) {
        // An ASSERT, because the number is used as an index into SkillSort below. It leaves only
        // this helper, so the calling test still goes on to its next table.
        ASSERT_TRUE(VSkillData::IsSkill(pair[0]));
        EXPECT_GE(pair[1], 0);
        EXPECT_LT(pair[1], VSkillData::MoveGroups);
        const int kind = VSkillData::SkillSort[pair[0]];
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << "skill " << pair[0];
    }
}

TEST_F(MoveTable, SkillSplitsNameExistingGroupsOfTheRightKind) {
    expectSplitPairs(VSkillData::attackMovesSkillSplit, {VSkillData::KindUnarmed, VSkillData::KindWeapon});
    expectSplitPairs(VSkillData::qgMovesSkillSplit, {VSkillData::KindLightness});
    EXPECT_EQ(VSkillData::attackMovesSkillSplit[10][0], 30);
    EXPECT_EQ(VSkillData::attackMovesSkillSplit[10][1], 16);
    EXPECT_EQ(VSkillData::qgMovesSkillSplit[7][0], 46);
    EXPECT_EQ(VSkillData::qgMovesSkillSplit[7][1], 30);
}

// The chooser counts moves up to the first one above the level, so a group
// must start at level 0 and never fall back.
TEST_F(MoveTable, LeastLevelsStartAtZeroAndRiseWithinEveryGroup) {
    // Moves 0 to 7 ask for levels 0, 19, 29, 39 and so on up to 79. At level 30 the count stops
    // before 39 and gives three moves. A first move above 0 would leave a beginner with none, and
    // a fall back would hide the moves behind it. Equal neighbours are allowed.
    for (int g = 0; g < VSkillData::MoveGroups; ++g) {
        const int first = VSkillData::MovesSplit[g];
        EXPECT_EQ(kMoves[first][0], 0) << "group " << g;
        for (int m = first + 1; m < VSkillData::MovesSplit[g + 1]; ++m)
            EXPECT_LE(kMoves[m - 1][0], kMoves[m][0]) << "move " << m;
    }
}

// Columns 2, 8 and those from 9 on hold the same value in every row. A number left out or typed
// twice in a row shifts its neighbours onto one of these columns, or out of its range, and
// SCOPED_TRACE then names the move.
TEST_F(MoveTable, FixedColumnsAndValueRanges) {
    for (int m = 0; m < VSkillData::MoveCount; ++m) {
        SCOPED_TRACE(m);
        const int* row = kMoves[m];
        EXPECT_GE(row[1], 0);
        EXPECT_LE(row[1], 5);
        EXPECT_EQ(row[2], 0);
        for (int c = 3; c <= 5; ++c) {
            EXPECT_GE(row[c], 0);
            EXPECT_LE(row[c], 255);
        }
        EXPECT_GE(row[6], 0);
        EXPECT_GE(row[7], 0);
        EXPECT_EQ(row[8], 255);
        for (int c = 9; c < VSkillData::MoveColumns; ++c) EXPECT_EQ(row[c], 0);
    }
}

// Exact maxima catch both a number typed too large and a strongest move that was lost or weakened.
TEST_F(MoveTable, HighestLeastLevelAndDamageAreReached) {
    int maxLeast = 0;
    int maxDamage = 0;
    for (const auto& row : kMoves) {
        maxLeast = std::max(maxLeast, row[0]);
        maxDamage = std::max(maxDamage, row[7]);
    }
    EXPECT_EQ(maxLeast, 199);
    EXPECT_EQ(maxDamage, 550);
}

// Compares whole rows at the start of the table and at moves 100 and 200, so rows that slipped by
// one are noticed although each would still pass the range checks.
TEST_F(MoveTable, TellingRowsMatch) {
    const int least[8] = {0, 19, 29, 39, 49, 59, 69, 79};
    const int wound[8] = {40, 50, 60, 75, 80, 90, 50, 120};
    for (int m = 0; m < 8; ++m) {
        EXPECT_EQ(kMoves[m][0], least[m]) << m;
        EXPECT_EQ(kMoves[m][6], wound[m]) << m;
        EXPECT_EQ(kMoves[m][7], m == 6 ? 50 : 0) << m;
    }
    const int move100[9] = {0, 2, 0, 251, 0, 0, 220, 0, 255};
    const int move200[9] = {109, 4, 0, 5, 251, 251, 0, 260, 255};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(kMoves[100][c], move100[c]) << c;
        EXPECT_EQ(kMoves[200][c], move200[c]) << c;
    }
}

}  // namespace

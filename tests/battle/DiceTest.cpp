/*
 * Checks that the battle's random numbers equal those of the C library's 48-bit generator, draw
 * for draw. Both generators are put into the same state and then stepped together, so one draw too
 * many or too few on either side upsets the later comparisons. The remaining tests pin down which
 * calls draw at all and how scripted dice stand in for the generator.
 */
#include <cstdlib>

#include "GameTest.h"
#include "ScriptedDice.h"
#include "battle/VBattle.h"

namespace {

class Dice : public GameTest {};

// The host's own generator computes the expected draws; the game never uses it.
void hostSetState(unsigned long long state) {
    // seed48 takes the state as three 16-bit words, lowest first: 0x330E, 0xABCD, 0x1234 for the
    // default state.
    unsigned short words[3] = {static_cast<unsigned short>(state & 0xFFFF),
                               static_cast<unsigned short>((state >> 16) & 0xFFFF),
                               static_cast<unsigned short>((state >> 32) & 0xFFFF)};
    seed48(words);
}

TEST_F(Dice, DefaultStateMatchesTheHostGeneratorFromTheSameState) {
    hostSetState(0x1234ABCD330EULL);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(VBattle::Dice.Next(), lrand48()) << i;
}

TEST_F(Dice, SeededDrawsMatchTheHostGenerator) {
    for (int seed : {0, 1, 12345, -1, 0x7FFFFFFF, -2147483647 - 1}) {
        VBattle::SeedDice(seed);
        srand48(seed);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(VBattle::Dice.Next(), lrand48()) << seed << " draw " << i;
    }
}

TEST_F(Dice, RandomIsTheDrawModuloN) {
    hostSetState(0x1234ABCD330EULL);
    // Even n = 1 has to use up a draw, or the bounds after it would be compared with the wrong
    // numbers.
    for (int n : {1, 2, 6, 16, 1000, 0x7FFFFFFF}) EXPECT_EQ(VBattle::Random(n), lrand48() % n) << n;
}

TEST_F(Dice, RandomOfNoneOrNegativeIsZeroWithoutADraw) {
    const auto before = VBattle::Dice.State();
    EXPECT_EQ(VBattle::Random(0), 0);
    EXPECT_EQ(VBattle::Random(-5), 0);
    EXPECT_EQ(VBattle::Dice.State(), before);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(VBattle::Random(1), 0);
}

TEST_F(Dice, ProbabilityDrawsOnlyBetweenTheBounds) {
    ScriptedDice dice;
    EXPECT_FALSE(VBattle::Probability(0));
    EXPECT_FALSE(VBattle::Probability(-3));
    EXPECT_TRUE(VBattle::Probability(100));
    EXPECT_TRUE(VBattle::Probability(250));
    EXPECT_TRUE(dice.Draws().empty());

    // A chance of p percent holds when the roll out of 1000 is below 10 x p: for 35, 349 passes
    // and 350 fails.
    dice.Push({349, 350, 0, 999});
    EXPECT_TRUE(VBattle::Probability(35));
    EXPECT_FALSE(VBattle::Probability(35));
    EXPECT_TRUE(VBattle::Probability(1));
    EXPECT_FALSE(VBattle::Probability(99));
    EXPECT_EQ(dice.Draws(), (std::vector<int>{1000, 1000, 1000, 1000}));
}

TEST_F(Dice, ScriptedDiceRecordsBoundsAndGivesWayWhenGone) {
    {
        ScriptedDice dice({7, 40});
        EXPECT_EQ(VBattle::Random(16), 7);
        EXPECT_EQ(VBattle::Random(10), 9);  // held below the bound
        EXPECT_EQ(VBattle::Random(5), 0);   // script run out
        EXPECT_EQ(dice.Draws(), (std::vector<int>{16, 10, 5}));
    }
    // Scripted draws did not move the real generator, so it goes on from its default state.
    hostSetState(0x1234ABCD330EULL);
    EXPECT_EQ(VBattle::Random(1000), lrand48() % 1000);
}

TEST_F(Dice, ResetReturnsToTheDefaultState) {
    VBattle::SeedDice(99);
    VBattle::Random(10);
    ResetGameState();
    EXPECT_EQ(VBattle::Dice.State(), Rand48::DefaultState);
}

}  // namespace

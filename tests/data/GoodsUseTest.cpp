/*
 * Drives VPlayer::UseGoods through food, salves, pills and books, checking the returned message
 * together with every value the use may change. Two tables of cases hold a state before and after
 * one call, and the game state is reset for each row. The single tests that follow cover what the
 * tables leave out: numbers out of range, the dice roll for the points a level needs, and the
 * choice of skill slot.
 */
#include <string>

#include "GameTest.h"
#include "ScriptedDice.h"
#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VPlayer.h"

namespace {

// Goods used below, with the values of their rows that matter.
constexpr int kRoastLeg = 1;   // food +160
constexpr int kButterTea = 3;  // food +180, water +200
constexpr int kSalve = 8;      // wound cap +50
constexpr int kPill = 10;      // inner force pill
constexpr int kBrush = 72;     // other goods
constexpr int kFistBook = 68;  // skill 1, costs 20 life, up to level 60, factor 3000

// A new game's maxima: food 375, water 360, life 100.
struct ConsumeCase {
    const char* what;
    int goods, count, battle;
    int food, water, valueHP, pills;
    const char* message;
    // MaxFP has no starting value in the row because it is 0 after a reset, so the expected number
    // is also the gain.
    int foodAfter, waterAfter, valueHPAfter, maxFPAfter, pillsAfter;
    int goodsAfter, countAfter;
};

class GoodsUse : public GameTest {
  protected:
    // Slot 0 is left alone, as a new game keeps its cloth there.
    static constexpr int kSlot = 1;
};

// In battle food answers with a message, while salves and pills are refused without one. Food is
// refused at exactly 375 but accepted at 400, which brings it down to 375. Gains are capped:
// butter tea at 300 and 300 would reach 480 and 500 and ends at 375 and 360, and a salve at 70
// stops at 100. A pill works while fewer than 10000 have been taken; after that it is used up
// without effect. A pill stack of 3 adds 3 to MaxFP but counts as one pill taken.
TEST_F(GoodsUse, ConsumablesByKindBattleAndState) {
    // clang-format off
    const ConsumeCase cases[] = {
        // before: goods, count, in battle, food, water, wound cap, pills taken; the message;
        // after:  food, water, wound cap, MaxFP, pills taken, goods and count of the slot.
        {"food in battle",                       kRoastLeg,  3, 1,  100, 100, 100, 0,     "你正在战斗呢",
                                                 100,  100,  100, 0, 0,        kRoastLeg,  3},
        {"food at exactly the maximum",          kRoastLeg,  3, 0,  375, 100, 100, 0,     "你再也吃不下任何东西了",
                                                 375,  100,  100, 0, 0,        kRoastLeg,  3},
        {"food and drink",                       kButterTea, 3, 0,  100, 100, 100, 0,     "",
                                                 280,  300,  100, 0, 0,        kButterTea, 2},
        {"food and drink capped",                kButterTea, 3, 0,  300, 300, 100, 0,     "",
                                                 375,  360,  100, 0, 0,        kButterTea, 2},
        {"food above the maximum comes down",    kRoastLeg,  3, 0,  400, 100, 100, 0,     "",
                                                 375,  100,  100, 0, 0,        kRoastLeg,  2},
        {"the last piece empties the slot",      kRoastLeg,  1, 0,  100, 100, 100, 0,     "",
                                                 260,  100,  100, 0, 0,        0,          0},
        {"salve in battle",                      kSalve,     2, 1,  100, 100, 60,  0,     "",
                                                 100,  100,  60,  0, 0,        kSalve,     2},
        {"salve without a wound",                kSalve,     2, 0,  100, 100, 100, 0,     "没病别乱吃药",
                                                 100,  100,  100, 0, 0,        kSalve,     2},
        {"salve heals",                          kSalve,     2, 0,  100, 100, 30,  0,     "",
                                                 100,  100,  80,  0, 0,        kSalve,     1},
        {"salve capped at the maximum",          kSalve,     2, 0,  100, 100, 70,  0,     "",
                                                 100,  100,  100, 0, 0,        kSalve,     1},
        {"pill in battle",                       kPill,      1, 1,  100, 100, 100, 0,     "",
                                                 100,  100,  100, 0, 0,        kPill,      1},
        {"pill",                                 kPill,      1, 0,  100, 100, 100, 0,     "",
                                                 100,  100,  100, 1, 1,        0,          0},
        {"last pill that works",                 kPill,      1, 0,  100, 100, 100, 9999,  "",
                                                 100,  100,  100, 1, 10000,    0,          0},
        {"pill past the cap is eaten for nothing", kPill,    1, 0,  100, 100, 100, 10000, "",
                                                 100,  100,  100, 0, 10000,    0,          0},
        {"a damaged pill stack counts each piece", kPill,    3, 0,  100, 100, 100, 0,     "",
                                                 100,  100,  100, 3, 1,        kPill,      2},
        {"other goods",                          kBrush,     1, 0,  100, 100, 100, 0,     "",
                                                 100,  100,  100, 0, 0,        kBrush,     1},
    };
    // clang-format on
    for (const ConsumeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a reset the MaxFP gained in one pill row would still be there in the next. It
        // has to come before the assignments below, which build the row's own state.
        ResetGameState();
        VPlayer::Goods[kSlot] = {c.goods, 0, c.count};
        VBattle::IsBattleNow = c.battle;
        VPlayer::Food = c.food;
        VPlayer::Water = c.water;
        VPlayer::ValueHP = c.valueHP;
        VCore::SaveStory[SaveWord::PillsTaken] = c.pills;
        EXPECT_EQ(VPlayer::UseGoods(kSlot), c.message);
        EXPECT_EQ(VPlayer::Food, c.foodAfter);
        EXPECT_EQ(VPlayer::Water, c.waterAfter);
        EXPECT_EQ(VPlayer::ValueHP, c.valueHPAfter);
        EXPECT_EQ(VPlayer::MaxFP, c.maxFPAfter);
        EXPECT_EQ(VCore::SaveStory[SaveWord::PillsTaken], c.pillsAfter);
        EXPECT_EQ(VPlayer::Goods[kSlot].goods, c.goodsAfter);
        EXPECT_EQ(VPlayer::Goods[kSlot].count, c.countAfter);
    }
}

TEST_F(GoodsUse, SlotsAndGoodsOutsideTheTablesSayNothing) {
    // The slot is valid here and only the goods number is wrong; the last two calls use slot
    // numbers just outside 0 to 31.
    VPlayer::Goods[kSlot] = {92, 0, 1};
    EXPECT_EQ(VPlayer::UseGoods(kSlot), "");
    VPlayer::Goods[kSlot] = {-3, 0, 1};
    EXPECT_EQ(VPlayer::UseGoods(kSlot), "");
    EXPECT_EQ(VPlayer::UseGoods(-1), "");
    EXPECT_EQ(VPlayer::UseGoods(32), "");
}

// Reading the fist book; letters sit in slot 0, the fist skill in slot 1.
struct BookCase {
    const char* what;
    // The level of skill 9, which reading depends on; 0 means the player cannot read.
    int battle, letters;
    // Points gather towards the need of the current level, and a new level starts again at 0
    // points.
    int level, points, need;  // the fist skill; level 0 = not learned
    int exp, nowHP;
    const char* message;
    int levelAfter, pointsAfter, nowHPAfter;
};

// The limits are tested from both sides. At level 9 the book asks for 50 x 10 = 500 experience, so
// 499 fails and 500 passes; 19 life is too little, while 20 is enough and leaves 0. Four letters
// give 2 points and a single letter still gives 1. A level comes only when the points exceed the
// need: 8 + 2 = 10 stays at level 9, 9 + 2 = 11 rises. Level 60 may still be read, at 50 x 61 =
// 3050 experience, and leads to 61, where the book refuses.
TEST_F(GoodsUse, BooksByLevelExperienceAndLife) {
    // Experience asked at level L: 3000 x 1000 / 60 x (L + 1) / 1000 = 50 x (L + 1).
    const BookCase cases[] = {
        {"in battle", 1, 4, 9, 0, 10, 1000, 100, "你正在战斗呢", 9, 0, 100},
        {"cannot read", 0, 0, 9, 0, 10, 1000, 100, "你还是个文盲!", 9, 0, 100},
        {"first level is free", 0, 4, 0, 0, 0, 0, 5, "你学会了基本拳脚", 1, 0, 5},
        {"too little experience", 0, 4, 9, 0, 10, 499, 100, "你的实战经验不足", 9, 0, 100},
        {"too tired", 0, 4, 9, 0, 10, 500, 19, "你现在太疲倦了,没法研读", 9, 0, 19},
        {"progress", 0, 4, 9, 7, 10, 500, 20, "你埋头研读,似乎有点心得", 9, 9, 0},
        {"points equal to the need", 0, 4, 9, 8, 10, 500, 100, "你埋头研读,似乎有点心得", 9, 10, 80},
        {"level up", 0, 4, 9, 9, 10, 500, 100, "你的功夫进步了", 10, 0, 80},
        {"at least one point", 0, 1, 9, 3, 10, 500, 100, "你埋头研读,似乎有点心得", 9, 4, 80},
        {"at the book's top level", 0, 4, 60, 9, 10, 3050, 100, "你的功夫进步了", 61, 0, 80},
        {"above the book's top level", 0, 4, 61, 0, 10, 100000, 100, "书上所说的对你太浅了", 61, 0, 100},
    };
    for (const BookCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        VPlayer::Goods[1] = {kFistBook, 0, 1};
        VBattle::IsBattleNow = c.battle;
        if (c.letters > 0) VPlayer::Skills[0] = {9, c.letters, 0, 0, 50};
        // The need is set to 10 in these rows so that it is not rolled before reading, which would
        // make the result depend on the dice. At level 0 the skill is left out altogether, and the
        // book has to find it a slot.
        if (c.level > 0) VPlayer::Skills[1] = {1, c.level, c.points, 0, c.need};
        VPlayer::Exp = c.exp;
        VPlayer::NowHP = c.nowHP;
        EXPECT_EQ(VPlayer::UseGoods(1), c.message);
        EXPECT_EQ(VPlayer::GetSkillLevel(1), c.levelAfter);
        if (c.levelAfter > 0) {
            // The slot is looked up rather than taken as 1, because for a newly learned skill
            // UseGoods chooses it.
            EXPECT_EQ(VPlayer::Skills[VPlayer::GetSkillPos(1)].points, c.pointsAfter);
        }
        EXPECT_EQ(VPlayer::NowHP, c.nowHPAfter);
        // A book is never used up.
        EXPECT_EQ(VPlayer::Goods[1].goods, kFistBook);
        EXPECT_EQ(VPlayer::Goods[1].count, 1);
    }
}

TEST_F(GoodsUse, ALevelGainedFromABookRollsTheNextNeed) {
    ScriptedDice dice({7});
    VPlayer::Goods[1] = {kFistBook, 0, 1};
    VPlayer::Skills[0] = {9, 4, 0, 0, 50};
    // One reading brings 9 points to 11, above the need of 10, so the level rises and a new need
    // is rolled.
    VPlayer::Skills[1] = {1, 9, 9, 0, 10};
    VPlayer::Exp = 500;
    EXPECT_EQ(VPlayer::UseGoods(1), "你的功夫进步了");
    // Level 10 with comprehension 20: 20 x (144 / 20) + 7.
    EXPECT_EQ(VPlayer::Skills[1].need, 147);
    // One entry means one roll. It reads 16 although the scripted result was 7, so the list
    // records the request and not the outcome.
    EXPECT_EQ(dice.Draws(), (std::vector<int>{16}));
}

TEST_F(GoodsUse, AnUnrolledNeedIsRolledBeforeReading) {
    ScriptedDice dice({5});
    VPlayer::Goods[1] = {kFistBook, 0, 1};
    VPlayer::Skills[0] = {9, 4, 0, 0, 50};
    // A need of 0 means it has not been rolled yet. Were it compared as it stands, the 2 points of
    // this reading would exceed it and raise the level at once.
    VPlayer::Skills[1] = {1, 9, 0, 0, 0};
    VPlayer::Exp = 500;
    EXPECT_EQ(VPlayer::UseGoods(1), "你埋头研读,似乎有点心得");
    // Integer division: 121 / 20 is 6, so the need is 120 + 5 = 125.
    EXPECT_EQ(VPlayer::Skills[1].need, 20 * (121 / 20) + 5);
    EXPECT_EQ(VPlayer::Skills[1].points, 2);
}

TEST_F(GoodsUse, ABookFindsNoFreeSkillSlot) {
    VPlayer::Goods[1] = {kFistBook, 0, 1};
    for (SkillSlot& s : VPlayer::Skills) s = {30, 1, 0, 0, 10};
    // Set after the loop has filled every slot with another skill, because a player who cannot
    // read would be turned away before the search for a free slot matters.
    VPlayer::Skills[0] = {9, 4, 0, 0, 50};
    EXPECT_EQ(VPlayer::UseGoods(1), "");
    EXPECT_EQ(VPlayer::GetSkillLevel(1), 0);
}

TEST_F(GoodsUse, ABookResumesALessonBrokenOffAtLevelZero) {
    VPlayer::Goods[1] = {kFistBook, 0, 1};
    VPlayer::Skills[0] = {9, 4, 0, 0, 50};
    // Skill 1 already has a slot, but at level 0. The book must raise that entry instead of
    // opening a second one for the same skill in an earlier free slot.
    VPlayer::Skills[5] = {1, 0, 3, 0, 0};
    EXPECT_EQ(VPlayer::UseGoods(1), "你学会了基本拳脚");
    EXPECT_EQ(VPlayer::Skills[5].level, 1);
    // The dice are not scripted here, so the test asks only that a need was rolled, not for its
    // value.
    EXPECT_GT(VPlayer::Skills[5].need, 0);
}

}  // namespace

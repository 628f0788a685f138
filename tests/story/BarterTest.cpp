#include <gtest/gtest.h>

#include "ScriptedDice.h"
#include "StoryKit.h"

namespace {

// Goods numbers and texts as the barter table gives them.
constexpr int kPork = 5, kCleaver = 12, kCarp = 74, kSword = 33, kBuns = 2, kBladeBook = 70;
constexpr int kSugarGourd = 6, kGlasses = 40;

class Barter : public StoryTest {
  protected:
    // Closes the intro and the offer and answers the question.
    void TradeAfterIntro(const std::string& button = "Button_confirm") {
        CloseDialog();
        CloseDialog();
        Answer(button);
    }
};

// Each intro as its person's dice pick it; the refusal after it is silent.
TEST_F(Barter, EachIntroIsPickedAsItsPersonSays) {
    const struct {
        int npc;
        int die;
        int intro;
    } cases[] = {{4, 0, 30},  {19, 0, 33}, {29, 0, 40}, {36, 0, 45}, {46, 799, 48}, {46, 800, 49},
                 {63, 0, 64}, {63, 1, 65}, {67, 0, 54}, {67, 1, 55}, {89, 0, 59},   {89, 2, 61}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.npc);
        ScriptedDice dice({c.die});
        TalkTo(c.npc);
        EXPECT_EQ(Said(), Text(c.intro));
        CloseDialog();
        EXPECT_EQ(Said(), "") << "nothing wanted is carried";
        EXPECT_EQ(Asked(), "");
    }
}

// Person 19 wants thirty carp from one slot and hands over a sword.
TEST_F(Barter, TheCarpAreCountedInOneSlot) {
    const struct {
        const char* name;
        int carp;
        bool trades;
        int carpLeft;
    } cases[] = {{"29 carp", 29, false, 29}, {"exactly 30", 30, true, 0}, {"40 carp", 40, true, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VPlayer::Reset();
        Hold(3, kCarp, c.carp);
        TalkTo(19);
        CloseDialog();
        if (!c.trades) {
            EXPECT_EQ(Said(), "");
            EXPECT_EQ(Count(kCarp), c.carp);
            continue;
        }
        EXPECT_EQ(Said(), Text(34));
        CloseDialog();
        EXPECT_EQ(Asked(), Question(Text(34)));
        Answer();
        EXPECT_EQ(Count(kCarp), c.carpLeft);
        EXPECT_EQ(Count(kSword), 1);
        EXPECT_EQ(Said(), Text(35));
        CloseDialog();
    }
}

// With no room for the reward nothing is taken and no success is told;
// freeing the wanted slot makes the room.
TEST_F(Barter, AFullInventoryTradesOnlyWhenTheTakeFreesTheSlot) {
    const struct {
        int npc;
        int wants;
        int held;
        int gives;
        bool trades;
    } cases[] = {{19, kCarp, 40, kSword, false},     {19, kCarp, 30, kSword, true},
                 {89, kBuns, 11, kBladeBook, false}, {89, kBuns, 10, kBladeBook, true},
                 {4, kPork, 2, kCleaver, false},     {4, kPork, 1, kCleaver, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.npc << " holding " << c.held);
        FillInventory();
        Hold(7, c.wants, c.held);
        TalkTo(c.npc);
        TradeAfterIntro();
        EXPECT_EQ(Count(c.wants), c.trades ? c.held - (c.npc == 19 ? 30 : c.npc == 89 ? 10 : 1) : c.held);
        EXPECT_EQ(Count(c.gives), c.trades ? 1 : 0);
        EXPECT_EQ(Said() != "", c.trades) << "the closing text only after a trade";
        if (c.trades) CloseDialog();
    }
}

TEST_F(Barter, AnyAnswerButConfirmKeepsTheGoods) {
    for (const char* button : {"Button_cancel", "Button_up", "Button_right"}) {
        SCOPED_TRACE(button);
        Hold(2, kPork, 1);
        TalkTo(4);
        TradeAfterIntro(button);
        EXPECT_EQ(Count(kPork), 1);
        EXPECT_EQ(Count(kCleaver), 0);
        EXPECT_EQ(Said(), "");
    }
}

// The offer stores the slot it found; the trade takes from that slot.
TEST_F(Barter, TheOfferRemembersTheSlotFound) {
    Hold(5, kPork, 1);
    TalkTo(4);
    CloseDialog();
    CloseDialog();
    EXPECT_EQ(VTalk::_dealstory1, 5);
    Answer();
    EXPECT_EQ(VPlayer::Goods[5].goods, 0);
}

// Person 1 asks for exactly two sugar gourds in one slot.
TEST_F(Barter, SugarGourdsMustBeExactlyTwo) {
    const struct {
        int held;
        int die;
        int refusal;  // 0: the offer
    } cases[] = {{2, 0, 0}, {3, 799, 26}, {3, 800, 27}, {1, 0, 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        VPlayer::Reset();
        Hold(4, kSugarGourd, c.held);
        ScriptedDice dice({c.die});
        TalkTo(1);
        if (c.refusal != 0) {
            EXPECT_EQ(Said(), Text(c.refusal));
            EXPECT_EQ(Asked(), "");
            CloseDialog();
            continue;
        }
        EXPECT_EQ(Said(), Text(28)) << "the offer and its question at once";
        EXPECT_EQ(Asked(), Question(Text(28)));
        Answer();
        EXPECT_EQ(Count(kSugarGourd), 0);
        EXPECT_EQ(Count(kGlasses), 1);
        CloseDialog();
        EXPECT_EQ(Said(), "") << "no closing text";
    }
}

}  // namespace

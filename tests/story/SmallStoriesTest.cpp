/*
 * Drives short one-person stories through the talk entry point and checks what each says, asks and
 * changes. A test sets the player's static state and scripts the dice, talks to a numbered person,
 * then reads the newest dialog or info box. The talk acts on that state at once, so everything
 * must be set before it. Dialogs are tapped away between talks, since the checks read whichever
 * box is newest.
 */
#include <gtest/gtest.h>

#include "ScriptedDice.h"
#include "StoryKit.h"
#include "data/VCore.h"

namespace {

class SmallStories : public StoryTest {};

TEST_F(SmallStories, RandomAndFixedLines) {
    // For the first two people the text is a base id plus the draw: 24 + 1 gives 25, and 36 + 2
    // gives 38.
    const struct {
        int npc, die;
        std::string said;
    } cases[] = {
        {0, 0, Text(24)}, {0, 1, Text(25)}, {27, 0, Text(36)}, {27, 2, Text(38)}, {157, 0, "您来啦！~"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.npc);
        ScriptedDice dice({c.die});
        TalkTo(c.npc);
        EXPECT_EQ(Said(), c.said);
        CloseDialog();
    }
    EXPECT_EQ(Played("audio/popup.mp3"), 0) << "plain dialogs";
}

TEST_F(SmallStories, OddJobsGoToThoseWithLittleExperience) {
    VPlayer::Exp = 5001;
    TalkTo(24);
    EXPECT_EQ(Said(), "唉！你也小有名气了，老身使唤不动你了！");
    CloseDialog();

    const char* const jobs[] = {"扫地", "挑水", "劈柴"};
    for (int kind = 0; kind < 3; ++kind) {
        VPlayer::Exp = 5000;
        // A 0 here lets a new job be offered; the first talk sets it to 1, and the second then
        // only gets the reminder.
        VCore::RamStory[24] = 0;
        ScriptedDice dice({kind});
        TalkTo(24);
        EXPECT_EQ(Said(), std::string("老身年事已高，有好心人帮帮我【") + jobs[kind] + "】吗？");
        EXPECT_EQ(VCore::RamStory[23], kind);
        EXPECT_EQ(VCore::RamStory[24], 1);
        CloseDialog();
        TalkTo(24);
        EXPECT_EQ(Said(), "老身吩咐你的事做完了么？");
        CloseDialog();
    }
}

TEST_F(SmallStories, LuckCostsHalfAMillionAndStartsOverPastTheTop) {
    // One below the price changes nothing. 700000 - 500000 leaves 200000, and luck 250 goes to 0
    // instead of 251.
    const struct {
        int money, luck;
        int text, moneyAfter, luckAfter;
    } cases[] = {{499999, 7, 22, 499999, 7}, {500000, 7, 23, 0, 8}, {700000, 250, 23, 200000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        VPlayer::Money = c.money;
        VPlayer::Luck = c.luck;
        TalkTo(136);
        EXPECT_EQ(Said(), Text(c.text));
        EXPECT_EQ(VPlayer::Money, c.moneyAfter);
        EXPECT_EQ(VPlayer::Luck, c.luckAfter);
        CloseDialog();
    }
}

// The secret needs the gallbladder, the snow sect and both sword skills.
TEST_F(SmallStories, TheGallbladderSecret) {
    const struct {
        const char* name;
        int gallbladders, sect, snowSword, baseSword;
        bool told;
    } cases[] = {{"all met", 2, 6, 150, 61, true},
                 {"snow sword 149", 2, 6, 149, 61, false},
                 {"base sword 60", 2, 6, 150, 60, false},
                 {"another sect", 2, 5, 150, 61, false},
                 {"no gallbladder", 0, 6, 150, 61, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The told case sets SaveStory[0] and uses up one of two gallbladders, so each case starts
        // from a full reset.
        VPlayer::Reset();
        VCore::Reset();
        if (c.gallbladders > 0) Hold(3, 88, c.gallbladders);
        VPlayer::Group = c.sect;
        VPlayer::Skills[0] = {38, c.snowSword, 0, 0, 0};
        VPlayer::Skills[1] = {2, c.baseSword, 0, 0, 0};
        // When a condition fails the person falls back to common talk, where a draw of 1 picks
        // text 1.
        ScriptedDice dice({1});
        TalkTo(110);
        EXPECT_EQ(Said(), c.told ? Text(21) : VTalk::FilledDialog(1));
        EXPECT_EQ(VCore::SaveStory[0], c.told ? 1 : 0);
        EXPECT_EQ(Count(88), c.told ? 1 : c.gallbladders);
        CloseDialog();
    }
}

TEST_F(SmallStories, LeavingTheSectOnceAboveFourHundredThousand) {
    ScriptedDice dice({0});
    VPlayer::Exp = 400000;
    TalkTo(6);
    EXPECT_EQ(Said(), VTalk::FilledDialog(0)) << "common talk";
    EXPECT_EQ(Asked(), "");
    CloseDialog();

    VPlayer::Exp = 400001;
    VPlayer::Group = 3;
    VPlayer::TeacherID = 41;
    TalkTo(6);
    EXPECT_EQ(Said(), "你也有些本事了，可以脱离师门好好创业一番！");
    EXPECT_EQ(Asked(), Question("是否要脱离师门？"));
    Answer("Button_cancel");
    EXPECT_EQ(VPlayer::Group, 3);
    CloseDialog();

    TalkTo(6);
    Answer();
    EXPECT_EQ(VPlayer::Group, 0);
    EXPECT_EQ(VPlayer::TeacherID, 0);
    EXPECT_EQ(VCore::SaveStory[12], 1);
    CloseDialog();

    // The first common talk used up the one scripted draw, so this one needs its own.
    dice.Push({0});
    TalkTo(6);
    EXPECT_EQ(Said(), VTalk::FilledDialog(0)) << "never offered again";
    EXPECT_EQ(Asked(), "");
}

}  // namespace

// The person's turn, breathing, the escape roll and the list of special
// moves each side may use.

#include <string>
#include <vector>

#include "BattleTest.h"
#include "ScriptedDice.h"
#include "battle/VTrickData.h"
#include "data/VPlayer.h"

namespace {

using W = BattlePlayer;

class Turns : public BattleTest {
  protected:
    std::vector<int> tricks(int s) {
        VTrickData::LoadTricks(s);
        return std::vector<int>(VBattle::PlayersTricks[s],
                                VBattle::PlayersTricks[s] + VBattle::GetTricksCount(s));
    }
};

TEST_F(Turns, BreathingByTheRules) {
    // The player's own inner-force skill and base skill 0 decide whether he may.
    VPlayer::Skills[0] = {0, 20, 0, 0, 0};
    VPlayer::MaxFP = VPlayer::NowFP = 200;
    struct Case {
        int usedInner, life, cap, force, nowFP;
        std::string message;
        int lifeAfter, forceAfter;
    };
    const Case cases[] = {
        {255, 40, 100, 200, 200, "你必须选择你要用的内功心法.", 40, 200},
        {36, 100, 100, 200, 200, "你现在体力充沛.", 100, 200},
        {36, 120, 100, 200, 200, "你现在体力充沛.", 100, 200},  // cut to the cap
        {36, 40, 100, 200, 49, "你的内力不够.", 40, 200},
        {36, 40, 100, 200, 200, "你深深吸了几口气,脸色看起来好多了.", 100, 80},
        {36, 40, 100, 50, 200, "你深深吸了几口气,脸色看起来好多了.", 65, 0},
    };
    for (const Case& c : cases) {
        VBattle::InitSndMsg();
        VPlayer::UsedSkills[3] = c.usedInner;
        VPlayer::NowFP = c.nowFP;
        VBattle::CurrentPlayer = 0;
        side(0)[W::Life] = c.life;
        side(0)[W::WoundCap] = c.cap;
        side(0)[W::Force] = c.force;
        EXPECT_EQ(VBattle::XIQI(), c.message) << c.life << " " << c.force;
        EXPECT_EQ(side(0)[W::Life], c.lifeAfter);
        EXPECT_EQ(side(0)[W::Force], c.forceAfter);
    }
    // Both new values are queued as well, to apply at once.
    EXPECT_EQ(VBattle::SearchSendingValue(0, W::Life), 65);
}

TEST_F(Turns, EscapeChanceIsCappedAt90AndFloorsAt10) {
    struct Case {
        int agility, rivalAgility, draw;
        bool escapes;
    };
    // A percent roll succeeds while the draw of 0..999 is below 10 x percent.
    const Case cases[] = {
        {200, 0, 899, true}, {200, 0, 900, false},  // 250 held to 90
        {0, 0, 499, true},   {0, 0, 500, false},    // 50
        {0, 200, 99, true},  {0, 200, 100, false},  // below 0: 10
    };
    for (const Case& c : cases) {
        ScriptedDice dice({c.draw});
        side(0)[W::Agility] = c.agility;
        side(1)[W::Agility] = c.rivalAgility;
        VBattle::CurrentPlayer = 0;
        EXPECT_EQ(VBattle::Escape(), c.escapes) << c.agility << " " << c.draw;
    }
}

TEST_F(Turns, APersonWithoutLifeDoesNothingAndAStunnedOneLosesItsTurn) {
    ScriptedDice dice;
    VBattle::CurrentPlayer = 1;
    side(1)[W::Life] = 0;
    VBattle::RivalDo();
    EXPECT_EQ(VBattle::CurrentPlayer, 1);
    EXPECT_TRUE(dice.Draws().empty());
    EXPECT_TRUE(BUI::Told.empty());

    side(1)[W::Life] = 100;
    VBattle::SetStateValue(1, 4, StateIndex::Actions, 3);
    VBattle::RivalDo();
    EXPECT_EQ(VBattle::CurrentPlayer, 0);
    ASSERT_EQ(BUI::Told.size(), 1u);
    EXPECT_EQ(BUI::Told[0].kind, 1);
    EXPECT_EQ(BUI::Told[0].id, 99);
    EXPECT_TRUE(dice.Draws().empty());
    // Nothing to do on the player's turn.
    VBattle::RivalDo();
    EXPECT_EQ(VBattle::CurrentPlayer, 0);
}

TEST_F(Turns, ARefusedSpecialMoveOfThePersonFallsBackToABlow) {
    // 冰心决 listed but 10 inner force for its cost of 80: refused unseen.
    skill(side(1), 3, 36, 100);
    side(1)[W::Force] = 10;
    ScriptedDice dice({0, 0});  // the 30 % roll, then the first listed move
    VBattle::CurrentPlayer = 1;
    VBattle::RivalDo();
    ASSERT_GE(dice.Draws().size(), 3u);
    EXPECT_EQ(dice.Draws()[0], 1000);
    EXPECT_EQ(dice.Draws()[1], 1);   // one move to pick from
    EXPECT_EQ(dice.Draws()[2], 16);  // the blow's body part
    ASSERT_FALSE(BUI::Told.empty());
    EXPECT_EQ(BUI::Told[0].kind, 0);
    EXPECT_EQ(side(1)[W::Force], 10);
}

TEST_F(Turns, SpecialMovesListedByInnerSkillWeaponAndSpellSkill) {
    skill(side(0), 3, 32, 100);
    skill(side(0), 0, 31, 1);
    EXPECT_EQ(tricks(0), (std::vector<int>{29, 30, 31, 32}));
    skill(side(0), 1, 30, 1);
    side(0)[W::Weapon] = 17;  // 长剑, class 6
    EXPECT_EQ(tricks(0), (std::vector<int>{33, 34, 35}));

    // Spells of skill 50 without inner skill 48: 17 is left out.
    side(0)[W::Weapon] = 0;
    skill(side(0), 3, 48, 1);
    skill(side(0), 6, 50, 1);
    EXPECT_EQ(tricks(0), (std::vector<int>{15, 16, 17, 18}));
    skill(side(0), 3, 48, 0);
    EXPECT_EQ(tricks(0), (std::vector<int>{15, 16, 18}));
    skill(side(0), 3, 255, 0);
    skill(side(0), 6, 255, 0);
    EXPECT_EQ(tricks(0), std::vector<int>{});
    EXPECT_EQ(VBattle::PlayersTricks[0][0], 255);
}

TEST_F(Turns, TheCostIsCheckedFirstAndPaidOnlyWhenDone) {
    skill(side(0), 3, 36, 90);
    VBattle::CurrentPlayer = 0;
    side(0)[W::Force] = 79;
    EXPECT_EQ(VTrickData::DoTrick(3), "你的内力不足");
    EXPECT_EQ(VBattle::sndMsg[BattleMsg::Trick], 3);
    EXPECT_EQ(VBattle::sndPos, 0);

    side(0)[W::Force] = 80;
    skill(side(0), 3, 36, 89);
    EXPECT_EQ(VTrickData::DoTrick(3), "你的雪山内功修为不够");
    skill(side(0), 3, 36, 90);
    EXPECT_EQ(VTrickData::DoTrick(3), "");
    // Protection (90 - 90) / 3 + 40 for 6 actions; 80 - 80 paid.
    EXPECT_EQ(VBattle::GetStateValue(0, 6, StateIndex::Value), 40);
    EXPECT_EQ(VBattle::GetStateValue(0, 6, StateIndex::Actions), 6);
    EXPECT_EQ(VBattle::SearchSendingValue(0, W::Force), 0);
    // Still on: refused, nothing more paid.
    side(0)[W::Force] = 200;
    EXPECT_EQ(VTrickData::DoTrick(3), "你使用绝招太快了");
}

}  // namespace

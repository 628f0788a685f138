/*
 * Pins the return codes, messages and pool changes of four player actions: SitCrosslegged works on
 * FP, MingSi on MP, LIAOSHANG spends FP to raise ValueHP, and XIQI spends FP to raise NowHP. The
 * player is static state, so calls within a test build on what earlier ones left, and the order of
 * the lines matters. The fixture sets the skills after the base setup.
 */
#include <string>

#include "GameTest.h"
#include "data/VPlayer.h"

namespace {

// Inner force skill 32 at level 60 in use over base inner force 30: e = 75.
class Cultivation : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        VPlayer::Skills[0] = {32, 60, 0, 0, 0};
        VPlayer::Skills[1] = {0, 30, 0, 0, 0};
        // Entry 3 names the inner force skill in use; 255 there means none is chosen.
        VPlayer::UsedSkills[3] = 32;
    }
};

TEST_F(Cultivation, SitCrossleggedCodes) {
    VPlayer::MaxFP = 100;
    // NowFP stops at twice MaxFP: 198 ends at 200, not above it.
    VPlayer::NowFP = 198;
    EXPECT_EQ(VPlayer::SitCrosslegged(), 0);
    EXPECT_EQ(VPlayer::NowFP, 200);
    // Full: the maximum grows by one while it is below the ceiling 750 + Exp / 1000.
    EXPECT_EQ(VPlayer::SitCrosslegged(), 0);
    EXPECT_EQ(VPlayer::NowFP, 0);
    EXPECT_EQ(VPlayer::MaxFP, 101);
    VPlayer::MaxFP = 750;
    // Twice the maximum again, but MaxFP already stands at the ceiling. The call returns 3 and
    // NowFP falls back to MaxFP instead of to 0.
    VPlayer::NowFP = 1500;
    EXPECT_EQ(VPlayer::SitCrosslegged(), 3);
    EXPECT_EQ(VPlayer::NowFP, 750);
    // Experience raises the ceiling in every sect.
    VPlayer::NowFP = 1500;
    // The ceiling becomes 750 + 1000 / 1000 = 751, which leaves room for one more point.
    VPlayer::Exp = 1000;
    EXPECT_EQ(VPlayer::SitCrosslegged(), 0);
    EXPECT_EQ(VPlayer::MaxFP, 751);
}

TEST_F(Cultivation, SitCrossleggedRefusals) {
    VPlayer::UsedSkills[3] = 255;
    EXPECT_EQ(VPlayer::SitCrosslegged(), 1);
    VPlayer::UsedSkills[3] = 32;
    VPlayer::Skills[0].level = 0;
    EXPECT_EQ(VPlayer::SitCrosslegged(), 1);
    // With both levels at 0 the answer is 2, not 1, so the base skill is checked before the skill
    // in use.
    VPlayer::Skills[1].level = 0;
    EXPECT_EQ(VPlayer::SitCrosslegged(), 2);
}

TEST_F(Cultivation, MingSiCodesAndTheSectEightCeiling) {
    EXPECT_EQ(VPlayer::MingSi(), 2);
    VPlayer::Skills[2] = {4, 20, 0, 0, 0};
    EXPECT_EQ(VPlayer::MingSi(), 1);
    VPlayer::Skills[3] = {52, 40, 0, 0, 0};
    VPlayer::UsedSkills[6] = 52;
    VPlayer::MaxMP = 10;
    VPlayer::NowMP = 19;
    EXPECT_EQ(VPlayer::MingSi(), 0);
    // Not capped at twice the maximum as FP is: with MaxMP 10 the value passes 20.
    EXPECT_EQ(VPlayer::NowMP, 22);
    VPlayer::MaxMP = 500;  // ceiling (40 + 10) x 10
    VPlayer::NowMP = 1000;
    VPlayer::Exp = 3000;
    EXPECT_EQ(VPlayer::MingSi(), 3);
    EXPECT_EQ(VPlayer::NowMP, 500);
    // NowMP, MaxMP and Exp are the same as in the refused call above; only the group differs, and
    // now the maximum grows.
    VPlayer::Group = 8;
    VPlayer::NowMP = 1000;
    EXPECT_EQ(VPlayer::MingSi(), 0);
    EXPECT_EQ(VPlayer::NowMP, 0);
    EXPECT_EQ(VPlayer::MaxMP, 501);
}

struct HealCase {
    const char* what;
    int usedInner, baseLevel, innerLevel;
    int maxHP, valueHP, maxFP, nowFP;
    const char* message;
    int valueAfter, nowFPAfter;
};

TEST_F(Cultivation, LiaoshangMessagesInCheckOrder) {
    // Healing costs 50 force and here restores 50: 100 becomes 150, while 180 stops at the maximum
    // of 200 for the same price. A cap of 40 out of 200 is exactly a fifth and is still refused.
    // Force of 149 is too little whether it is the current value or the maximum. A refusal changes
    // neither pool.
    const HealCase cases[] = {
        {"no skill in use", 255, 30, 60, 200, 100, 500, 500, "你必须选择你要用的内功心法.", 100, 500},
        {"no base skill", 32, 0, 60, 200, 100, 500, 500, "你必须选择你要用的内功心法.", 100, 500},
        {"not wounded", 32, 30, 60, 200, 200, 500, 500, "你并没有受伤.", 200, 500},
        {"too little skill", 32, 30, 29, 200, 100, 500, 500, "你运功良久,一抖衣袖,长叹一声站起身来.", 100,
         500},
        {"wound cap 0", 32, 30, 60, 200, 0, 500, 500, "你已经受伤过重,只怕一运真气就会有生命危险.", 0, 500},
        {"a fifth left", 32, 30, 60, 200, 40, 500, 500, "你已经受伤过重,只怕一运真气就会有生命危险.", 40,
         500},
        {"too little force", 32, 30, 60, 200, 100, 500, 149, "你的真气不够,还不能用来疗伤.", 100, 149},
        {"too small maximum", 32, 30, 60, 200, 100, 149, 500, "你的真气不够,还不能用来疗伤.", 100, 500},
        {"partly healed", 32, 30, 60, 200, 100, 500, 500,
         "你摧动真气,脸上一阵红一阵白,哇的一声吐出一口淤血,脸色看起来好多了.", 150, 450},
        {"fully healed", 32, 30, 60, 200, 180, 500, 500, "你经过运功疗伤,感觉到所有的伤都好了.", 200, 450},
    };
    // Nothing is reset between rows, so each row must write all seven inputs.
    for (const HealCase& c : cases) {
        SCOPED_TRACE(c.what);
        VPlayer::UsedSkills[3] = c.usedInner;
        VPlayer::Skills[1].level = c.baseLevel;
        VPlayer::Skills[0].level = c.innerLevel;
        VPlayer::MaxHP = c.maxHP;
        VPlayer::ValueHP = c.valueHP;
        VPlayer::MaxFP = c.maxFP;
        VPlayer::NowFP = c.nowFP;
        EXPECT_EQ(VPlayer::LIAOSHANG(), c.message);
        EXPECT_EQ(VPlayer::ValueHP, c.valueAfter);
        EXPECT_EQ(VPlayer::NowFP, c.nowFPAfter);
    }
}

TEST_F(Cultivation, XiqiMessagesInCheckOrder) {
    VPlayer::UsedSkills[3] = 255;
    EXPECT_EQ(VPlayer::XIQI(), "你必须选择你要用的内功心法.");
    VPlayer::UsedSkills[3] = 32;
    VPlayer::ValueHP = 80;
    // Life above the wound cap is cut down to it, even though the action only reports that the
    // player is fit.
    VPlayer::NowHP = 95;
    EXPECT_EQ(VPlayer::XIQI(), "你现在体力充沛.");
    EXPECT_EQ(VPlayer::NowHP, 80);
    VPlayer::NowHP = 50;
    VPlayer::MaxFP = 100;
    // One below half of MaxFP, which is refused; 51 is accepted further down.
    VPlayer::NowFP = 49;
    EXPECT_EQ(VPlayer::XIQI(), "你的内力不够.");
    VPlayer::NowFP = 100;
    EXPECT_EQ(VPlayer::XIQI(), "你深深吸了几口气,脸色看起来好多了.");
    // Life costs two force a point: the missing 30 take 60 of the 100.
    EXPECT_EQ(VPlayer::NowFP, 40);
    EXPECT_EQ(VPlayer::NowHP, 80);
    // Not enough force to fill up: all of it goes, at half its value.
    VPlayer::NowHP = 20;
    // An odd amount shows the rounding: 51 / 2 gives 25 life, so 20 becomes 45.
    VPlayer::NowFP = 51;
    VPlayer::XIQI();
    EXPECT_EQ(VPlayer::NowFP, 0);
    EXPECT_EQ(VPlayer::NowHP, 45);
}

}  // namespace

// Lessons: the teacher's list, timed learning on the "learn" timer, the stop
// texts by step result, going on after a level, and cancelling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PersonListTest.h"
#include "data/VDialog.h"
#include "data/VPlayer.h"

namespace {

using P = VPlayer;

// 闻石川 teaches 基本内功, 基本拳脚, 基本轻功 and 基本招架 to 150,
// 读书写字 to 200 and 驻颜术 to 150; the hermit teaches only the seasoned.
constexpr int kTeacher = 30, kHermit = 6;
const char* const kProgressTitle = "layer_progress/Panel_container/Panel_progressbar/Text_title";
const char* const kCancel = "layer_progress/Panel_container/Panel_progressbar/Button_cancel";
const char* const kInfoText = "layer_infobox/Panel_container/Panel_infobox/Text_info";
const char* const kInfoButtons = "layer_infobox/Panel_container/Panel_infobox/";
const char* const kStripText = "layer_bottomdialog/Panel_container/Panel_bottomdialog/Text_dialog";
const char* const kGoOn = "继续学习吗？\n([输入]确认 [跳出]放弃)";

class Lessons : public PersonListTest {
  protected:
    std::string Progress() { return tk::textOf(Layer(kProgressTitle)).value_or(""); }
    // Frames until the box is gone, at most a second.
    void UntilTheBoxGoes() {
        for (int frame = 0; frame < 60 && LayersNamed("layer_progress") > 0; ++frame) Frames(1);
    }
    void Answer(const std::string& button) {
        Frames(12);
        tk::tap(Layer(std::string(kInfoButtons) + button));
        Frames(15);
    }
    bool Learning() const { return host->isScheduled("learn"); }
    static void LongFrame(double seconds) { eng::Director::get().runFrame(eng::toMicros(seconds)); }
};

}  // namespace

TEST_F(Lessons, TheTeacherListsHisSkillsWithHisLevels) {
    TapFifthOf(kTeacher);
    EXPECT_EQ(tk::textOf(Layer(kDialogText)), VDialog::GetDialog(8));
    EXPECT_EQ(tk::textOf(Layer(kListTitle)), "");
    EXPECT_EQ(Layer(kListPanel)->getPosition(), (eng::Vec2{610, 400}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"基本内功 x 150", "基本拳脚 x 150", "基本轻功 x 150",
                                                "基本招架 x 150", "读书写字 x 200", "驻颜术 x 150"}));
}

TEST_F(Lessons, TheHermitTeachesFrom200000Experience) {
    P::Exp = 199999;
    TapFifthOf(kHermit);
    EXPECT_EQ(tk::textOf(Layer(kDialogText)), "去去去，赚够经验再来学吧！");
    EXPECT_EQ(LayersNamed("layer_itemlist"), 0);
    Clear();
    P::Exp = 200000;
    TapFifthOf(kHermit);
    EXPECT_EQ(Rows().size(), 8u);
    EXPECT_EQ(Rows().front(), "基本内功 x 230");
}

// The pick makes a level-0 slot for the new skill and learns it: 0 of 0
// until the first step rolls the need (10 to 25 at comprehension 20).
TEST_F(Lessons, APickStartsLearningThatSkill) {
    P::SkillPoint = 10;
    TapFifthOf(kTeacher);
    TapRow(1);
    for (int frame = 0; frame < 30 && LayersNamed("layer_progress") == 0; ++frame) Frames(1);
    EXPECT_EQ(P::Skills[0].skill, 1);
    EXPECT_EQ(Progress(), "请教(0/0)");
    EXPECT_TRUE(Learning());
    Frames(4);  // one step at 0.06 s
    const int need = P::Skills[0].need;
    EXPECT_GE(need, 10);
    EXPECT_LE(need, 25);
    EXPECT_EQ(Progress(), "请教(4/" + std::to_string(need) + ")");
}

TEST_F(Lessons, TappingBesideTheListStartsNothing) {
    TapFifthOf(kTeacher);
    tk::tapAt({100, 100});
    Frames(18);
    EXPECT_EQ(LayersNamed("layer_itemlist"), 0);
    EXPECT_EQ(LayersNamed("layer_progress"), 0);
    EXPECT_FALSE(Learning());
}

TEST_F(Lessons, NoFreeSkillSlotStartsNothing) {
    for (int slot = 0; slot < P::SkillSlots; ++slot) P::Skills[slot] = {20 + slot, 1, 0, 0, 10};
    TapFifthOf(kTeacher);
    Pick(0);
    EXPECT_EQ(LayersNamed("layer_progress"), 0);
    EXPECT_FALSE(Learning());
}

// Each stop: the box goes, the reason shows for its time, no step follows.
TEST_F(Lessons, EveryStopShowsItsReasonForItsTime) {
    struct Case {
        const char* what;
        SkillSlot slot;
        int teacher, exp, potential, money;
        const char* text;
        double seconds;
    };
    const Case cases[] = {
        // Level 5 needs 4 x 5 x 5 = 100 experience.
        {"experience 99 at level 5",
         {0, 5, 0, 0, 50},
         150,
         99,
         10,
         100,
         "你的武学经验不足,无法领会更深的功夫",
         1.5},
        {"no potential", {0, 0, 0, 0, 50}, 150, 0, 0, 100, "你的潜能已经发挥到极限了,没有办法再成长了", 1.5},
        {"letters without money",
         {9, 0, 0, 0, 50},
         200,
         0,
         10,
         0,
         "没钱读什么书啊，回去准备够学费再来吧!",
         1.5},
        {"the teacher's level",
         {0, 150, 0, 0, 50},
         150,
         100000,
         10,
         100,
         "你的功夫已经不输为师了，真是可喜可贺呀",
         1.5},
        // Level 3 needs 36 experience.
        {"a level gained", {0, 3, 20, 0, 20}, 150, 36, 10, 100, "你的功夫进步了!", 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        P::Skills[4] = c.slot;
        P::Exp = c.exp;
        P::SkillPoint = c.potential;
        P::Money = c.money;
        VUI::LearnSkills(4, c.teacher);
        ASSERT_EQ(LayersNamed("layer_progress"), 1);
        UntilTheBoxGoes();
        EXPECT_EQ(LayersNamed("layer_progress"), 0);
        EXPECT_FALSE(Learning());
        EXPECT_EQ(tk::textOf(Layer(kStripText)), c.text);
        tk::advance(c.seconds - 0.1);
        EXPECT_EQ(LayersNamed("layer_bottomdialog"), 1);
        tk::advance(0.1);
        EXPECT_EQ(LayersNamed("layer_bottomdialog"), 0);
    }
    EXPECT_EQ(P::Skills[4].level, 4);
    EXPECT_EQ(tk::textOf(Layer(kInfoText)), kGoOn);
}

// Comprehension c gives speed c / 2 (1 to 60), a step every 0.6 s / speed.
TEST_F(Lessons, StepsComeFasterWithComprehension) {
    const int cases[][2] = {{1, 1}, {20, 10}, {60, 30}, {200, 61}};  // steps in 0.61 s
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        Clear();
        P::pWUXING = c[0];
        P::SkillPoint = 1000;
        P::Skills[0] = {0, 0, 0, 0, 1000};
        VUI::LearnSkills(0, 150);
        LongFrame(0.61);
        EXPECT_EQ(P::Skills[0].points, 4 * c[1]);
        EXPECT_EQ(Progress(), "请教(" + std::to_string(4 * c[1]) + "/1000)");
    }
}

TEST_F(Lessons, ConfirmGoesOnFromZeroOfZeroAndAnyOtherAnswerEnds) {
    for (const char* answer : {"Button_confirm", "Button_cancel", "beside"}) {
        SCOPED_TRACE(answer);
        Clear();
        P::Exp = 100;
        P::SkillPoint = 10;
        P::Skills[0] = {0, 3, 20, 0, 20};
        VUI::LearnSkills(0, 150);
        UntilTheBoxGoes();
        ASSERT_EQ(tk::textOf(Layer(kInfoText)), kGoOn);
        if (std::string(answer) == "beside") {
            Frames(12);
            tk::tapAt({100, 100});
            Frames(15);
        } else {
            Answer(answer);
        }
        EXPECT_EQ(LayersNamed("layer_infobox"), 0);
        const bool goesOn = std::string(answer) == "Button_confirm";
        EXPECT_EQ(LayersNamed("layer_progress"), goesOn ? 1 : 0);
        EXPECT_EQ(Learning(), goesOn);
        if (goesOn) {
            EXPECT_EQ(Progress(), "请教(0/0)") << "the need is rolled at the next step";
        }
    }
}

// At speed 60 the 0.2 s fold after cancel would hold twenty steps, enough
// here to gain a level and ask to go on after the player said stop.
TEST_F(Lessons, CancelAtTheFastestSpeedRunsNoFurtherStep) {
    P::pWUXING = 200;
    P::Exp = 100;
    P::SkillPoint = 100;
    P::Skills[0] = {0, 3, 0, 0, 100};
    VUI::LearnSkills(0, 150);
    Frames(12);
    tk::tap(Layer(kCancel));
    const int points = P::Skills[0].points;
    Frames(20);
    EXPECT_EQ(P::Skills[0].points, points);
    EXPECT_EQ(P::Skills[0].level, 3);
    EXPECT_EQ(LayersNamed("layer_progress"), 0);
    EXPECT_EQ(LayersNamed("layer_infobox"), 0);
    EXPECT_FALSE(Learning());
}

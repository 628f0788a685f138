// The function menu: its lists, the timed activities on their timers, the
// force and magic sliders, breathing and healing, saving and quitting.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PopupTestKit.h"
#include "data/StoryWords.h"
#include "data/V.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "eng/net/Http.h"
#include "eng/net/ScriptedHttpTransport.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Slider.h"
#include "ui/VUI.h"

namespace {

using eng::net::ScriptedReply;
using P = VPlayer;

// This path and the next two start below the layer, because they are searched from one given layer
// node. The paths that begin with a layer name go through Layer().
const char* const kList = "Panel_container/Panel_itemlist/ListView_item";
const char* const kListPanel = "Panel_container/Panel_itemlist";
const char* const kStripText = "Panel_container/Panel_bottomdialog/Text_dialog";
const char* const kProgressTitle = "layer_progress/Panel_container/Panel_progressbar/Text_title";
const char* const kCancel = "layer_progress/Panel_container/Panel_progressbar/Button_cancel";
const char* const kInfoText = "layer_infobox/Panel_container/Panel_infobox/Text_info";
const char* const kInfoButtons = "layer_infobox/Panel_container/Panel_infobox/";
const char* const kSliderControl = "layer_slider/Panel_container/Panel_spine/slide";
const char* const kSliderConfirm = "layer_slider/Panel_container/Panel_spine/Button_confirm";
const char* const kGoOn = "继续练功吗？\n([输入]确认 [跳出]放弃)";
const eng::Vec2 kBeside{200, 100};

// Skills of the cases: 14 an inner-force skill, 50 a spell, 12 an unarmed
// skill (no weapon, base skill 1), 11 a blade skill (weapon class 1).
constexpr int kInner = 14, kSpell = 50, kUnarmed = 12, kBlade = 11;
// Slots 0 to 2 are taken by the skills that ReadyToPractise sets up around the practised one.
constexpr int kPracticeSlot = 3;

class FunctionMenu : public ScriptedServerPopupTest {
  protected:
    // Replaces the whole slot, so points and need fall back to 0 unless they are given. Learn(0,
    // 255, 0) is how the cases take the skill in slot 0 away again.
    static void Learn(int slot, int skill, int level, int points = 0, int need = 0) {
        P::Skills[slot] = {skill, level, points, 0, need};
    }
    // Sitting at speed 60: (20 + 20 / 2) / 10 + (300 + 20 / 10) / 5, held at 60.
    static void ReadyToSit() {
        // In whole numbers this gives 3 + 60 = 63 before the limit. The count on the box runs to
        // twice the maximum, so MaxFP 100 shows as 200.
        Learn(0, 0, 20);
        Learn(1, kInner, 20);
        P::UsedSkills[3] = kInner;
        P::pGENGU = 300;
        P::NowFP = 0;
        P::MaxFP = 100;
    }
    // Meditation at speed 60 the same way, through comprehension.
    static void ReadyToMeditate() {
        // The base skill here is 4 instead of 0, and the spell is put in use at index 6 instead of
        // 3.
        Learn(0, 4, 20);
        Learn(1, kSpell, 20);
        P::UsedSkills[6] = kSpell;
        P::pWUXING = 300;
        P::NowMP = 0;
        P::MaxMP = 100;
    }
    // Practice of skill 12 at level 10, 0 of 100 points, at speed 48:
    // (100 + 40 / 2) / 5 + 120 / 5. Force 110 is just enough: (10 + 1) x 10.
    static void ReadyToPractise(int skill = kUnarmed) {
        // The speed comes out as 120 / 5 + 120 / 5 = 24 + 24. Slot 2 holds the base skill of the
        // unarmed case; a case with another kind of skill has to replace it after this call.
        Learn(0, 0, 40);
        Learn(1, kInner, 100);
        Learn(2, 1, 120);
        Learn(kPracticeSlot, skill, 10, 0, 100);
        P::UsedSkills[3] = kInner;
        P::UsedSkills[0] = skill;
        P::MaxFP = 110;
    }

    // Searches from the back because several layers of one name can be present at once, and the
    // last child is the latest. The pointer belongs to the host and must not be kept past the
    // layer's removal.
    eng::Node* Newest(const std::string& name) {
        for (auto it = host->getChildren().rbegin(); it != host->getChildren().rend(); ++it)
            if ((*it)->getName() == name) return it->get();
        return nullptr;
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // A list has to be open when this is called: the result of the search is used without a
        // check.
        auto* list = static_cast<eng::ui::ListView*>(tk::find(Newest("layer_itemlist"), kList));
        for (const auto& row : list->getItems())
            rows.push_back(tk::textOf(row->getChildByName("text")).value());
        return rows;
    }
    // Rows are wider than a narrow list: touched where the list shows them.
    static void TapRow(eng::ui::ListView* list, int row) {
        // The x comes from the list and the y from the row, since the middle of a wide row can lie
        // outside the part that shows.
        tk::tapAt({list->worldCenter().x, list->getItem(row)->worldCenter().y});
    }
    // Picks a row of the newest list and waits out its close.
    void Pick(int row) {
        auto* list = static_cast<eng::ui::ListView*>(tk::find(Newest("layer_itemlist"), kList));
        // A failed check here returns from Pick alone, and the calling test goes on with its next
        // line.
        ASSERT_NE(list, nullptr);
        // The 12 frames let the list finish opening before the touch; the 18 after it cover the
        // close and whatever the pick opens.
        Frames(12);
        TapRow(list, row);
        Frames(18);
    }
    // The texts of the strips shown now, oldest first.
    std::vector<std::string> Strips() {
        std::vector<std::string> texts;
        for (const auto& child : host->getChildren())
            if (child->getName() == "layer_bottomdialog")
                texts.push_back(tk::textOf(tk::find(child.get(), kStripText)).value_or("?"));
        // A strip whose text cannot be found is listed as \"?\", so it still counts and spoils a
        // comparison instead of vanishing from it.
        return texts;
    }
    // Gives an empty string when no progress box is open, so a comparison with a title fails
    // without a crash.
    std::string Progress() { return tk::textOf(Layer(kProgressTitle)).value_or(""); }
    void Answer(const std::string& button) {
        // The box needs these frames to unfold before a button is tapped, and the 15 below to fold
        // again. Timers run on during both waits.
        Frames(12);
        tk::tap(Layer(std::string(kInfoButtons) + button));
        Frames(15);
    }
    // Passes the time as a single frame, unlike Frames, so several timer steps can fall due within
    // one frame.
    static void LongFrame(double seconds) { eng::Director::get().runFrame(eng::toMicros(seconds)); }
    static bool Ended() { return eng::Director::get().isEnding(); }
};

}  // namespace

TEST_F(FunctionMenu, ListsTheFiveEntriesAndOpensEachListAtItsSize) {
    ReadyToPractise();
    // ReadyToPractise puts an inner skill in use as well, yet the practice list below is expected
    // to hold a single row.
    P::UsedSkills[2] = 255;
    struct Case {
        int row;
        std::vector<std::string> rows;
        float y, width, height;
    };
    const Case cases[] = {
        {0, {"打坐", "加力", "吸气", "疗伤"}, 390, 180, 330},
        {1, {"冥思", "法点"}, 390, 180, 280},
        {2, {"八卦游身掌"}, 390, 320, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        VUI::DoFuction();
        EXPECT_EQ(Rows(), (std::vector<std::string>{"内力", "法力", "练功", "存档", "结束"}));
        eng::Node* panel = tk::find(Newest("layer_itemlist"), kListPanel);
        EXPECT_EQ(panel->getPosition(), (eng::Vec2{670, 380}));
        EXPECT_EQ(panel->getContentSize(), (eng::Size{180, 410}));
        Pick(c.row);
        // One layer means that the menu has closed and the picked list has taken its place under
        // the same name.
        ASSERT_EQ(LayersNamed("layer_itemlist"), 1);
        EXPECT_EQ(Rows(), c.rows);
        panel = tk::find(Newest("layer_itemlist"), kListPanel);
        EXPECT_EQ(panel->getPosition(), (eng::Vec2{670, c.y}));
        EXPECT_EQ(panel->getContentSize(), (eng::Size{c.width, c.height}));
        tk::tapAt(kBeside);
        Frames(18);
        ASSERT_EQ(LayersNamed("layer_itemlist"), 0);
    }
}

TEST_F(FunctionMenu, WithoutSkillsInUseThePracticeEntryShowsNothing) {
    VUI::DoFuction();
    Pick(2);
    // The menu closes as after any pick, and no empty list is left open in its place.
    EXPECT_EQ(host->getChildrenCount(), 0u);
}

// The practice list's pick starts practice of that skill's slot.
TEST_F(FunctionMenu, PractisingFromTheListStepsEveryFiftiethOfASecondAtSpeed48) {
    ReadyToPractise();
    ASSERT_EQ(P::GetLianGongSpeed(kPracticeSlot), 48);
    VUI::DoFuction();
    Pick(2);
    Frames(12);
    TapRow(static_cast<eng::ui::ListView*>(tk::find(Newest("layer_itemlist"), kList)), 0);
    // Some steps have already run when this wait ends, so the points are read afterwards and the
    // check below is on the difference.
    tk::advance(0.05 + 0.2);
    // The title is UTF-8, where each of these two characters takes three bytes, hence 6.
    ASSERT_EQ(Progress().substr(0, 6), "练功");
    const int before = P::Skills[kPracticeSlot].points;
    // A step every 0.02 s makes five in 0.1 s, at one point each.
    LongFrame(0.1);
    EXPECT_EQ(P::Skills[kPracticeSlot].points, before + 5);
    EXPECT_EQ(Progress(), "练功(" + std::to_string(before + 5) + "/100)");
}

TEST_F(FunctionMenu, SittingAtSpeed60StepsEveryHundredthOfASecond) {
    ReadyToSit();
    VUI::onNeiliMenuPicked(0);
    EXPECT_EQ(Progress(), "打坐(0/200)");
    // One long frame catches up every step due in it.
    LongFrame(0.1);
    // Ten steps of 0.01 s fit in the frame, so each adds 2 force; the title counts towards 2 x
    // 100.
    EXPECT_EQ(P::NowFP, 20);
    EXPECT_EQ(Progress(), "打坐(20/200)");
    // Once full, a point more of force starts the count again.
    P::NowFP = 200;
    // One step at the full mark raises the maximum from 100 to 101 and empties the force, so the
    // box then counts to 2 x 101 = 202.
    LongFrame(0.01);
    EXPECT_EQ(P::MaxFP, 101);
    EXPECT_EQ(Progress(), "打坐(0/202)");
}

TEST_F(FunctionMenu, MeditationAtSpeed60StepsEveryHundredthOfASecond) {
    ReadyToMeditate();
    VUI::onFaliMenuPicked(0);
    EXPECT_EQ(Progress(), "冥思(0/200)");
    LongFrame(0.1);
    // Ten steps again, here of 3 magic each.
    EXPECT_EQ(P::NowMP, 30);
    EXPECT_EQ(Progress(), "冥思(30/200)");
}

// Each stop of a step: the box goes, the reason shows for 1.2 s, and no
// step follows.
TEST_F(FunctionMenu, EveryStopOfAStepShowsItsReasonFor1200Ms) {
    struct Case {
        const char* what;
        std::function<void()> ready;
        std::function<void()> start;
        const char* text;
    };
    const auto sit = [] { VUI::onNeiliMenuPicked(0); };
    const auto meditate = [] { VUI::onFaliMenuPicked(0); };
    const auto practise = [] { VUI::PracticeSkill(kPracticeSlot); };
    // Each entry first builds a state in which the activity would run and then changes what the
    // case is about, so the text shown can be put down to that change. The order inside a lambda
    // matters, because the Ready functions overwrite the slots and the skills in use.
    const Case cases[] = {
        {"sit, no inner skill in use", [] { ReadyToSit(), P::UsedSkills[3] = 255; }, sit,
         "你必须选择你要用的内功心法"},
        {"sit, no base inner force", [] { ReadyToSit(), Learn(0, 255, 0); }, sit, "你的内功等级不够"},
        // Full at 600 of 2 x 300, and 300 reaches (20 + 20 / 2) x 10.
        {"sit, at the ceiling", [] { ReadyToSit(), P::MaxFP = 300, P::NowFP = 600; }, sit,
         "你的内功等级不够"},
        {"meditate, no spell in use", [] { ReadyToMeditate(), P::UsedSkills[6] = 255; }, meditate,
         "你必须选择你要用的法术"},
        {"meditate, no base magic", [] { ReadyToMeditate(), Learn(0, 255, 0); }, meditate,
         "你的法术等级不够"},
        {"meditate, at the ceiling", [] { ReadyToMeditate(), P::MaxMP = 300, P::NowMP = 600; }, meditate,
         "你的法术等级不够"},
        {"practise, base skill below it", [] { ReadyToPractise(), Learn(2, 1, 9); }, practise,
         "你的功夫很难再有所提高了,还是向师傅请教一下吧"},
        // Inner level 5 + 8 / 2 = 9, below 10.
        {"practise, inner force too low", [] { ReadyToPractise(), Learn(0, 0, 8), Learn(1, kInner, 5); },
         practise, "你的内功等级不够"},
        {"practise, force 109 below 110", [] { ReadyToPractise(), P::MaxFP = 109; }, practise,
         "你的内力修为不足,要勤修内功!"},
        {"practise, a blade skill bare-handed", [] { ReadyToPractise(kBlade), Learn(2, 3, 120); }, practise,
         "趁手的兵器都没有一把,瞎比划什么!"},
        {"practise, wounded", [] { ReadyToPractise(), P::ValueHP = 99; }, practise,
         "你受伤了,还是先治疗要紧."},
        {"practise, a level gained", [] { ReadyToPractise(), Learn(kPracticeSlot, kUnarmed, 10, 100, 100); },
         practise, "你的功夫进步了!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the state and layers of the case before, including its skills in use.
        Clear();
        c.ready();
        c.start();
        // Up to the first step, a second away at the slowest.
        for (int frame = 0; frame < 60 && LayersNamed("layer_progress") > 0; ++frame) Frames(1);
        EXPECT_EQ(LayersNamed("layer_progress"), 0);
        EXPECT_EQ(Strips(), std::vector<std::string>{c.text});
        // These are the timers of sitting, meditation and practice; a key still scheduled would
        // mean further steps after the stop.
        for (const char* key : {"sitcrosslegged", "mingsi", "liangong"}) EXPECT_FALSE(host->isScheduled(key));
        // 1.1 s is just short of the strip's time, and the 0.1 s below completes it.
        tk::advance(1.1);
        EXPECT_EQ(Strips().size(), 1u);
        tk::advance(0.1);
        EXPECT_TRUE(Strips().empty());
    }
}

TEST_F(FunctionMenu, GoingOnAfterALevelOpensTheBoxAtZeroOfZero) {
    ReadyToPractise();
    Learn(kPracticeSlot, kUnarmed, 10, 100, 100);
    // Enough for level 11 too: (11 + 1) x 10.
    P::MaxFP = 120;
    VUI::PracticeSkill(kPracticeSlot);
    // Two frames are about 0.033 s, enough for the first step at 0.02 s, which finds 100 of 100
    // points and raises the level.
    Frames(2);
    EXPECT_EQ(P::Skills[kPracticeSlot].level, 11);
    ASSERT_EQ(tk::textOf(Layer(kInfoText)), kGoOn);
    Frames(12);
    tk::tap(Layer(std::string(kInfoButtons) + "Button_confirm"));
    // Answer is not used here: its 15 frames after the tap would let a step run and replace the 0
    // of 0 that is to be seen. The loop stops on the first frame with the box.
    for (int frame = 0; frame < 30 && LayersNamed("layer_progress") == 0; ++frame) Frames(1);
    EXPECT_EQ(Progress(), "练功(0/0)") << "the need is rolled at the next step";
    EXPECT_TRUE(host->isScheduled("liangong"));

    // Any other answer ends the practice.
    Clear();
    // Sets level 10 again; the first half left the slot at 11.
    ReadyToPractise();
    Learn(kPracticeSlot, kUnarmed, 10, 100, 100);
    VUI::PracticeSkill(kPracticeSlot);
    Frames(2);
    Answer("Button_cancel");
    EXPECT_EQ(LayersNamed("layer_progress"), 0);
    EXPECT_FALSE(host->isScheduled("liangong"));
}

// During the box's fold after cancel no step runs, so no level can be
// gained, nor asked about, after the player said stop.
TEST_F(FunctionMenu, CancelStopsTheStepsAtOnce) {
    // The three Learn calls raise the speed to (200 + 100) / 5 + 300 / 5 = 120, which is held at
    // 60, so that many steps would fit into the fold.
    ReadyToPractise();
    Learn(0, 0, 200);
    Learn(1, kInner, 200);
    Learn(2, 1, 300);
    ASSERT_EQ(P::GetLianGongSpeed(kPracticeSlot), 60);
    // 20 points short of the level, so the steps that run while the box unfolds do not reach it;
    // the last check of the test confirms that.
    Learn(kPracticeSlot, kUnarmed, 10, 80, 100);
    VUI::PracticeSkill(kPracticeSlot);
    Frames(12);
    tk::tap(Layer(kCancel));
    const int points = P::Skills[kPracticeSlot].points;
    // 0.2 s at 0.016 s a step would have been 12 steps.
    P::Skills[kPracticeSlot].points = 99;
    Frames(20);
    EXPECT_EQ(P::Skills[kPracticeSlot].points, 99);
    EXPECT_EQ(P::Skills[kPracticeSlot].level, 10);
    EXPECT_EQ(LayersNamed("layer_progress"), 0);
    EXPECT_EQ(LayersNamed("layer_infobox"), 0);
    EXPECT_FALSE(host->isScheduled("liangong"));
    EXPECT_LT(points, 100);
}

TEST_F(FunctionMenu, ASliderNeedsItsSkillInUse) {
    VUI::onNeiliMenuPicked(1);
    EXPECT_EQ(Strips(), std::vector<std::string>{"你必须选择你要用的内功心法"});
    // The force strip goes between 1.45 and 1.55 s; the magic strip below has a shorter time and
    // goes between 0.6 and 0.7 s.
    tk::advance(1.45);
    EXPECT_EQ(Strips().size(), 1u);
    tk::advance(0.1);
    EXPECT_TRUE(Strips().empty());

    VUI::onFaliMenuPicked(1);
    EXPECT_EQ(Strips(), std::vector<std::string>{"你必须选择你要用的法术"});
    tk::advance(0.6);
    EXPECT_EQ(Strips().size(), 1u);
    tk::advance(0.1);
    EXPECT_TRUE(Strips().empty());
}

// The ceiling text follows the value at opening, not the value chosen. The
// force's maximum is (inner level + base / 2) / 2, 0 without base inner
// force (20 + 20 / 2) / 2 = 15; the magic's the same with the spell and
// base magic.
TEST_F(FunctionMenu, SlidersSetTheForceAndMagicAndTellTheCeilingWhenOpenedAtIt) {
    struct Case {
        const char* what;
        bool magic;
        int base, level, opened;
        float chosen;
        int want;
        const char* ceiling;
    };
    // Both kinds reach (20 + 10) / 2 = 15. Opened at 15 and lowered to 4, the text still appears;
    // opened at 14 and raised to 15, it does not. A value of 3 over a maximum of 0 is not equal to
    // the maximum, so it is lowered to 0 without a text.
    const Case cases[] = {
        {"force, maximum 0", false, 0, 0, 0, 0, 0, "你目前的加力上限为0"},
        {"force above a maximum of 0", false, 0, 0, 3, 0, 0, nullptr},
        {"force opened at 15, lowered", false, 20, 20, 15, 4, 4, "你目前的加力上限为15"},
        {"magic, maximum 0", true, 0, 0, 0, 0, 0, "你目前的法点上限为0"},
        {"magic opened at 15, lowered", true, 20, 20, 15, 6, 6, "你目前的法点上限为15"},
        {"magic opened below, raised to 15", true, 20, 20, 14, 15, 15, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        const int skill = c.magic ? kSpell : kInner;
        // A base of 0 leaves slot 0 unlearned, which is what brings the maximum down to 0.
        if (c.base > 0) Learn(0, c.magic ? 4 : 0, c.base);
        Learn(1, skill, c.level);
        P::UsedSkills[c.magic ? 6 : 3] = skill;
        (c.magic ? P::PullMagic : P::PullPower) = c.opened;
        c.magic ? VUI::onFaliMenuPicked(1) : VUI::onNeiliMenuPicked(1);
        Frames(12);
        auto* control = static_cast<eng::ui::Slider*>(Layer(kSliderControl));
        ASSERT_NE(control, nullptr);
        // The value is set directly because a drag could not be relied on to land on an exact
        // number.
        control->setValue(c.chosen);
        tk::tap(Layer(kSliderConfirm));
        Frames(12);
        EXPECT_EQ(c.magic ? P::PullMagic : P::PullPower, c.want);
        // Without a ceiling text the list must be empty, so an unexpected strip of any kind fails
        // too.
        EXPECT_EQ(Strips(), c.ceiling ? std::vector<std::string>{c.ceiling} : std::vector<std::string>{});
    }
}

// Breathing: 30 life missing and 100 force spend 60 force for 30 life.
TEST_F(FunctionMenu, BreathingShowsItsMessageFor1200Ms) {
    Learn(0, 0, 10);
    Learn(1, kInner, 10);
    P::UsedSkills[3] = kInner;
    P::NowHP = 70;
    P::NowFP = P::MaxFP = 100;
    VUI::onNeiliMenuPicked(2);
    // The life and force change with the pick itself, before the message has run its time: 70 + 30
    // = 100 and 100 - 2 x 30 = 40.
    EXPECT_EQ(P::NowHP, 100);
    EXPECT_EQ(P::NowFP, 40);
    EXPECT_EQ(Strips(), std::vector<std::string>{"你深深吸了几口气,脸色看起来好多了."});
    tk::advance(1.15);
    EXPECT_EQ(Strips().size(), 1u);
    tk::advance(0.1);
    EXPECT_TRUE(Strips().empty());
}

// A heal that goes on (inner 50 + 10 / 2 = 55, wound cap 500 of 1000) first
// says the player sits down, its outcome 1.2 s later; other outcomes at once.
TEST_F(FunctionMenu, HealingTellsItsOutcomeAfterSittingDownEvenTwiceInARow) {
    const std::string goesOn = "你摧动真气,脸上一阵红一阵白,哇的一声吐出一口淤血,脸色看起来好多了.";
    const std::string sitsDown = "你全身放松，坐下来开始运功疗伤！";
    Learn(0, 0, 10);
    Learn(1, kInner, 50);
    P::UsedSkills[3] = kInner;
    P::MaxHP = 1000;
    P::ValueHP = 500;
    P::NowFP = P::MaxFP = 1000;
    VUI::onNeiliMenuPicked(3);
    // Twice the inner 55 is 110, and 110 / 3 is 36 in whole numbers, so the wound cap rises to
    // 536. It does so at once, although the outcome is told later.
    EXPECT_EQ(P::ValueHP, 500 + 110 / 3);
    EXPECT_EQ(Strips(), std::vector<std::string>{sitsDown});
    // The second heal starts while the first still shows that the player sits down, so the two
    // sequences overlap by 0.7 s.
    tk::advance(0.5);
    VUI::onNeiliMenuPicked(3);
    tk::advance(0.7);
    // 1.2 s after the first heal its opening strip has gone and its outcome is there. The opening
    // strip of the second, now 0.7 s old, is the older of the two.
    EXPECT_EQ(Strips(), (std::vector<std::string>{sitsDown, goesOn}));
    tk::advance(0.5);
    // At 1.7 s the second heal has changed over as well, while the first outcome has stood for 0.5
    // s of its time.
    EXPECT_EQ(Strips(), (std::vector<std::string>{goesOn, goesOn})) << "the second heal's outcome too";
    EXPECT_EQ(Played("audio/popup.mp3"), 8) << "four timed strips, each sounding twice";

    Clear();
    // Without an inner skill no heal starts, so the reason comes at once. This text ends in a full
    // stop, unlike the one for sitting.
    VUI::onNeiliMenuPicked(3);
    EXPECT_EQ(Strips(), std::vector<std::string>{"你必须选择你要用的内功心法."});
    tk::advance(1.5);
    EXPECT_TRUE(Strips().empty());
}

TEST_F(FunctionMenu, SavingWaitsFiveMinutesBetweenSaves) {
    struct Case {
        int counter;
        // An empty reply means that no request may be sent at all, and the test then checks the
        // count of requests instead of answering.
        std::optional<ScriptedReply> reply;
        std::vector<std::string> strips;
        int counterAfter;
    };
    // The counter goes back to 0 on a successful save alone. A refusal or a lost connection leaves
    // it at 300, so the player can try again without another wait.
    const Case cases[] = {
        {295, std::nullopt, {"存档间隔五分钟，请稍后再存！"}, 295},
        {300, ScriptedReply::ok(R"({"state":0,"message":"ok"})"), {"存档成功!"}, 0},
        {300, ScriptedReply::ok(R"({"state":1,"message":"存档失败"})"), {"存档失败"}, 300},
        {300, ScriptedReply::noResponse(), {"网络连接失败"}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        Clear();
        // The server keeps the requests of earlier cases, so each case compares with the count at
        // its own start.
        const std::size_t sent = server->requests().size();
        VCore::RamStory[RamWord::SaveCounter] = c.counter;
        VUI::DoFuction();
        Pick(3);
        EXPECT_EQ(server->requests().size(), sent + (c.reply ? 1 : 0));
        if (c.reply) {
            EXPECT_EQ(LayersNamed("layer_loading"), 1);
            ASSERT_TRUE(server->reply(*c.reply));
        }
        Frames(3);
        // After 3 frames, or 0.05 s, the success message is still to come, while a failure or the
        // notice to wait already shows. The 6 frames below bring the time to 0.15 s.
        EXPECT_EQ(Strips().empty(), c.reply && c.counterAfter == 0) << "the message waits 0.1 s";
        Frames(6);
        EXPECT_EQ(LayersNamed("layer_loading"), 0);
        EXPECT_EQ(Strips(), c.strips);
        // None of these strips has a timer, the success message included, so 3 s must change
        // nothing.
        tk::advance(3);
        EXPECT_EQ(Strips(), c.strips) << "until tapped";
        EXPECT_EQ(VCore::RamStory[RamWord::SaveCounter], c.counterAfter);
    }
}

// The first box asks whether to leave; from a counter of 361 the second
// asks whether to save first. Saving and ending against the real server is
// the end-to-end test's.
TEST_F(FunctionMenu, QuittingAsksAndOffersASaveAfterALongTimeUnsaved) {
    struct Case {
        const char* what;
        int counter;
        std::vector<std::string> answers;  // a button of each box; "" a tap beside
        bool ended;
        bool saved;
    };
    // At 360 the first confirm ends the game, while at 365 it leads to the second box. There,
    // cancel and the arrows end the game unsaved, but a tap beside the box keeps it running.
    // Saving first sends a request, and since the test gives no reply the game has not ended when
    // it is checked.
    const Case cases[] = {
        {"cancelled", 360, {"Button_cancel"}, false, false},
        {"tapped away", 360, {""}, false, false},
        {"at 360 at once", 360, {"Button_confirm"}, true, false},
        {"at 365, no save", 365, {"Button_confirm", "Button_cancel"}, true, false},
        {"at 365, an arrow", 365, {"Button_confirm", "Button_up"}, true, false},
        {"at 365, an arrow", 365, {"Button_confirm", "Button_right"}, true, false},
        {"at 365, tapped away", 365, {"Button_confirm", ""}, false, false},
        {"at 365, saved first", 365, {"Button_confirm", "Button_confirm"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine too: the case before may have ended the game.
        TearDown();
        // Each TearDown is matched by a SetUp, so the framework's own TearDown after the test
        // still finds a complete fixture.
        SetUp();
        // Read after SetUp, so the count belongs to the server that this case will use.
        const std::size_t sent = server->requests().size();
        VCore::RamStory[RamWord::SaveCounter] = c.counter;
        VUI::DoFuction();
        Pick(4);
        EXPECT_EQ(tk::textOf(Layer(kInfoText)), "您确定要离开游戏吗?\n([确定]确认 [取消]放弃)");
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            // The second box has to be open with its own question before its answer is given; a
            // first box still standing would fail here.
            if (i == 1) {
                EXPECT_EQ(tk::textOf(Layer(kInfoText)),
                          "您已经很久没有存档了,存档吗?\n([确定]确认 [取消]放弃)");
            }
            if (c.answers[i].empty()) {
                // The same waits as in Answer, so both ways of closing a box are given equal time.
                Frames(12);
                tk::tapAt({640, 20});
                Frames(15);
            } else {
                Answer(c.answers[i]);
            }
        }
        EXPECT_EQ(Ended(), c.ended);
        // Also catches a save sent in a case that should end or go on without one.
        EXPECT_EQ(server->requests().size(), sent + (c.saved ? 1 : 0));
        EXPECT_EQ(LayersNamed("layer_infobox"), 0);
    }
}

/*
 * Checks how a master takes or refuses a player and how the masters' own dialog layer behaves. A
 * test writes the player's attributes and skills into the static state, begs a numbered master and
 * compares the text, the sect and the teacher afterwards. Refusals use the plain dialog,
 * acceptances the separate layer, whose closing callback leads on to the next text. Joining
 * happens before any text is read, so the tests can check it straight after begging. The later
 * tests open the layer directly to check its movement, its touches and its single report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/PopupTestKit.h"
#include "data/PlayerRecords.h"
#include "data/VPlayer.h"
#include "story/VTalk.h"
#include "story/VTeach.h"
#include "ui/VUI.h"

namespace {

// The two layers share the same inner path and differ only in the root name, which is how the
// tests tell an acceptance from a refusal.
const char* const kBegText = "layer_begdialog/Panel_container/Panel_dialog/Text_dialog";
const char* const kBegPanel = "layer_begdialog/Panel_container/Panel_dialog";
const char* const kPlainText = "layer_dialog/Panel_container/Panel_dialog/Text_dialog";
const eng::Vec2 kAnywhere{640, 300};
// Both the drop-in and the leaving take this long, so a test waits it out before a tap and again
// after it.
constexpr int kFrames = 12;  // 0.2 s
constexpr int kYoungMaster = 38, kSwordsman = 43, kDrillMaster = 39;

// A player as the masters see him: the new game's values unless changed.
struct Player {
    int sex = 0, maxFP = 0, maxMP = 0;
    int strength = 20, agility = 20, comprehension = 20, constitution = 20, looks = 0;
    std::vector<SkillPair> skills;

    // Each setter returns the player itself, so a table row can chain only the values that differ
    // from a new game's.
    Player& Female() { return sex = 1, *this; }
    Player& FP(int v) { return maxFP = v, *this; }
    Player& MP(int v) { return maxMP = v, *this; }
    Player& Strength(int v) { return strength = v, *this; }
    Player& Agility(int v) { return agility = v, *this; }
    Player& Comprehension(int v) { return comprehension = v, *this; }
    Player& Constitution(int v) { return constitution = v, *this; }
    Player& Looks(int v) { return looks = v, *this; }
    // Skills fill the player's slots in the order they are added. A base skill needs no fixed
    // place, since a level is looked up by skill number.
    Player& Skill(int skill, int level) { return skills.push_back({skill, level}), *this; }

    // Writes only as many skill slots as were added and leaves the later ones alone, so a player
    // with fewer skills needs a reset first.
    void Apply() const {
        VPlayer::Sex = sex;
        VPlayer::MaxFP = maxFP;
        VPlayer::MaxMP = maxMP;
        VPlayer::pBILI = strength;
        VPlayer::pMINJIE = agility;
        VPlayer::pWUXING = comprehension;
        VPlayer::pGENGU = constitution;
        VPlayer::Appearance = looks;
        for (std::size_t i = 0; i < skills.size(); ++i)
            VPlayer::Skills[i] = {skills[i].skill, skills[i].level, 0, 0, 0};
    }
};

// Starts a chain on a temporary. The setters return references to it, so it has to be copied or
// applied within the same expression, as the table rows and the direct Apply calls do.
Player P() {
    return {};
}

class Teach : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        VPlayer::Name = "石破天";
    }
    // The person menu names the person before his apprentice button.
    void Beg(int npc) {
        VUI::CreateNPCLastItem(npc);
        VTeach::BegTeacher(npc);
    }
    std::string Text(const char* path) { return tk::textOf(Layer(path)).value_or(""); }
};

// Every master's tests in their order, each limit on both sides of it.
// A refusal comes in a plain dialog; an acceptance in the masters' own layer.
TEST_F(Teach, EachMasterTestsHisRequirementsInOrder) {
    struct Case {
        int npc;
        Player who;
        // The id of the expected text, which also shows which requirement failed: master 43
        // answers 159 for too little FP and 160 or 161 for one of his two skills.
        int text;
        int sect;  // joined; 0 when refused
    };
    // Skill limits count the skill plus half its base skill, so master 57, who wants 90, takes 60
    // + 60 / 2 but not 89 alone. Attributes may gain a fraction of a skill: for master 80, 29 + 10
    // / 10 reaches the 30 he wants. Masters 126, 127 and 129 set an upper limit instead:
    // comprehension 18 is taken and 19 or 20 refused. Only the base value counts there, as 18 with
    // skill 9 at 100 still passes.
    const Case cases[] = {
        {38, P(), 163, 1},
        {43, P().FP(499).Skill(14, 200).Skill(11, 200), 159, 0},
        {43, P().FP(500).Skill(14, 50).Skill(0, 49).Skill(11, 200), 160, 0},  // 50 + 24
        {43, P().FP(500).Skill(14, 50).Skill(0, 50).Skill(11, 75), 162, 1},   // 50 + 25
        {43, P().FP(500).Skill(14, 75).Skill(11, 50).Skill(3, 49), 161, 0},
        {43, P().FP(500).Skill(14, 75).Skill(11, 50).Skill(3, 50), 162, 1},
        {47, P().FP(799).Skill(14, 200).Skill(11, 200), 159, 0},
        {47, P().FP(800).Skill(14, 149).Skill(11, 200), 160, 0},
        {47, P().FP(800).Skill(14, 150).Skill(11, 149), 164, 0},
        {47, P().FP(800).Skill(14, 150).Skill(11, 150), 165, 1},
        {56, P().Skill(19, 200).Looks(12), 166, 0},
        {56, P().Female(), 171, 2},
        {57, P().Skill(19, 200), 166, 0},
        {57, P().Female().Skill(19, 89), 172, 0},
        {57, P().Female().Skill(19, 60).Skill(1, 60), 171, 2},  // 60 + 30
        {58, P().Skill(9, 200).Looks(12), 166, 0},
        {58, P().Female().Skill(9, 99).Looks(12), 168, 0},
        {58, P().Female().Skill(9, 100).Looks(8), 167, 0},
        {58, P().Female().Skill(9, 100).Looks(9), 170, 2},
        {58, P().Female().Skill(9, 100).Looks(8).Skill(10, 15), 170, 2},  // 8 + 15 / 15
        {58, P().Female().Skill(9, 100).Looks(8).Skill(26, 14), 167, 0},  // 8 + 14 / 15
        {66, P().Skill(19, 200), 166, 0},
        {66, P().Female().Skill(19, 74), 172, 0},
        {66, P().Female().Skill(19, 75), 171, 2},
        {73, P(), 174, 3},
        {80, P().Skill(25, 179).Strength(40), 175, 0},
        {80, P().Skill(25, 180).Strength(29), 176, 0},
        {80, P().Skill(25, 130).Skill(0, 100).Strength(29).Skill(1, 10), 174, 3},  // 29 + 10 / 10
        {87, P().Skill(27, 89), 180, 0},
        {87, P().Skill(27, 45).Skill(1, 90), 181, 4},
        {90, P(), 181, 4},
        {94, P().Strength(21).Skill(26, 200), 178, 0},
        {94, P().Strength(22).Skill(26, 179), 180, 0},
        {94, P().Strength(22).Skill(26, 180), 179, 4},
        {96, P(), 182, 5},
        {97, P(), 182, 5},
        {101, P(), 183, 0},  // fails all four; the first speaks
        {101, P().FP(1500).Skill(32, 179).Comprehension(40), 184, 0},
        {101, P().FP(1500).Skill(32, 130).Skill(0, 100).Skill(31, 149), 185, 0},
        {101, P().FP(1500).Skill(32, 180).Skill(31, 100).Skill(1, 100).Comprehension(27), 186, 0},
        {101, P().FP(1500).Skill(32, 180).Skill(31, 150).Skill(9, 80), 187, 5},  // 20 + 80 / 10
        {110, P().FP(1199).Constitution(40), 190, 0},
        {110, P().FP(1200).Constitution(31), 191, 0},
        {110, P().FP(1200).Constitution(30).Skill(0, 20), 194, 6},  // 30 + 20 / 10
        {118, P().Agility(22).Skill(36, 200), 188, 0},
        {118, P().Agility(23).Skill(36, 59), 193, 0},
        {118, P().Skill(7, 30).Skill(36, 60), 192, 6},  // 20 + 30 / 10
        {122, P().Agility(21), 188, 0},
        {122, P().Agility(22), 189, 6},
        {126, P().Comprehension(19).Skill(40, 200), 151, 0},
        {126, P().Comprehension(18).Skill(9, 100).Skill(40, 89), 152, 0},
        {126, P().Comprehension(18).Skill(9, 100).Skill(40, 45).Skill(7, 90), 149, 7},
        {127, P(), 151, 0},
        {127, P().Comprehension(18), 150, 7},
        {129, P().Comprehension(19).Skill(40, 165).Skill(45, 165).Skill(41, 165).Skill(43, 165), 151, 0},
        {129, P().Comprehension(18).Skill(40, 164).Skill(45, 165).Skill(41, 165).Skill(43, 165), 153, 0},
        {129, P().Comprehension(18).Skill(40, 165).Skill(45, 164).Skill(41, 165).Skill(43, 165), 153, 0},
        {129, P().Comprehension(18).Skill(40, 165).Skill(45, 165).Skill(41, 164).Skill(43, 165), 153, 0},
        {129, P().Comprehension(18).Skill(40, 165).Skill(45, 165).Skill(41, 165).Skill(43, 164), 153, 0},
        {129, P().Comprehension(18).Skill(40, 165).Skill(45, 165).Skill(41, 165).Skill(43, 165), 148, 7},
        {135, P().Comprehension(27).Skill(9, 100), 154, 0},  // 37 with letters: only the base counts
        {135, P().Comprehension(28), 145, 8},
        {138, P().Comprehension(27).Skill(49, 200), 154, 0},
        {138, P().Skill(9, 80).Skill(49, 79), 155, 0},  // 28 with letters; 79 + 40
        {138, P().Skill(9, 80).Skill(49, 80), 147, 8},
        {141, P().Comprehension(39).MP(2000), 156, 0},
        {141, P().Skill(9, 200).MP(1199), 157, 0},  // 20 + 200 / 10
        {141, P().Comprehension(40).MP(1200), 146, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "master " << c.npc << ", text " << c.text);
        // An earlier case may have joined a sect and filled more skill slots than this one will
        // write. The reset clears both, and the name too, so that is set again.
        ResetGameState();
        VPlayer::Name = "石破天";
        // No master has the number -1, so finding it afterwards proves that a refusal left the
        // teacher alone.
        VPlayer::TeacherID = -1;
        c.who.Apply();
        Beg(c.npc);
        const bool accepted = c.sect != 0;
        EXPECT_EQ(Text(accepted ? kBegText : kPlainText), VTalk::FilledDialog(c.text));
        // The other kind of layer must be absent, so a refusal cannot open the masters' layer as
        // well, nor an acceptance the plain one.
        EXPECT_EQ(LayersNamed(accepted ? "layer_dialog" : "layer_begdialog"), 0);
        EXPECT_EQ(VPlayer::Group, c.sect);
        EXPECT_EQ(VPlayer::TeacherID, accepted ? c.npc : -1);
        // Drops the dialog without its leaving animation, so the next case's layer counts and
        // texts see only its own.
        host->removeAllChildren();
    }
}

TEST_F(Teach, AcceptanceIsFollowedByTheWelcomeAndTheAdvice) {
    Beg(kYoungMaster);
    EXPECT_EQ(VPlayer::Group, 1) << "joined before the texts are read";
    EXPECT_EQ(VPlayer::TeacherID, kYoungMaster);
    EXPECT_EQ(Text(kBegText), "商宝震拍拍你的肩膀：石破天，想学八卦门的功夫？好，我这个少堡主就先带你入门！");
    Frames(kFrames);
    TapInFrame(kAnywhere);
    Frames(kFrames);
    // A count of one means that the first text's layer has gone and its close has already opened
    // the welcome in a new one.
    EXPECT_EQ(LayersNamed("layer_begdialog"), 1);
    EXPECT_EQ(Text(kBegText),
              "商宝震说道：石破天，从今往后你便是本门弟子了，要好好用功，不可堕了本门的威名。");
    Frames(kFrames);
    TapInFrame(kAnywhere);
    Frames(kFrames);
    EXPECT_EQ(LayersNamed("layer_begdialog"), 0);
    // The last text of the chain comes in the plain dialog, so closing it leads to nothing more.
    EXPECT_EQ(Text(kPlainText), "商宝震又叮嘱道：江湖险恶，行事须光明磊落，切记切记！");
    Frames(kFrames);
    TapInFrame(kAnywhere);
    Frames(kFrames);
    EXPECT_EQ(host->getChildrenCount(), 0u);
    EXPECT_EQ(eng::recordingAudio()->count(eng::AudioCall::PlayEffect), 0)
        << "the masters' dialogs are silent";
}

TEST_F(Teach, RefusalIsOnePlainTextAndChangesNothing) {
    // Sect and teacher are set beforehand so that a refusal which cleared them would show. The new
    // player's FP of 0 is below the 500 this master wants, which is his first test.
    VPlayer::Group = 1;
    VPlayer::TeacherID = kYoungMaster;
    Beg(kSwordsman);
    EXPECT_EQ(Text(kPlainText), "商剑鸣说道：你的内力太浅，练不了本门的功夫。");
    EXPECT_EQ(VPlayer::Group, 1);
    EXPECT_EQ(VPlayer::TeacherID, kYoungMaster);
    Frames(kFrames);
    TapInFrame(kAnywhere);
    Frames(kFrames);
    EXPECT_EQ(host->getChildrenCount(), 0u);
}

// A master of one's own sect above the teacher takes the player again.
TEST_F(Teach, AHigherMasterOfTheSameSectBecomesTheTeacher) {
    VPlayer::Group = 1;
    VPlayer::TeacherID = kYoungMaster;
    // Meets the three limits exactly and without base skills: 500 FP and both skills at 75.
    P().FP(500).Skill(14, 75).Skill(11, 75).Apply();
    Beg(kSwordsman);
    EXPECT_EQ(Text(kBegText), "商剑鸣点头道：石破天，你的根基打得不错，我便收你入我八卦门。");
    EXPECT_EQ(VPlayer::TeacherID, kSwordsman);
    EXPECT_EQ(VPlayer::Group, 1);
}

TEST_F(Teach, ASectMemberWhoIsNoMasterOnlyBecomesTheTeacher) {
    // Sect 0 must stay 0 as well: taking such a teacher does not bring the player into his sect.
    for (int sect : {0, 1}) {
        VPlayer::Group = sect;
        Beg(kDrillMaster);
        EXPECT_EQ(VPlayer::TeacherID, kDrillMaster);
        EXPECT_EQ(VPlayer::Group, sect);
        EXPECT_EQ(host->getChildrenCount(), 0u) << "he says nothing";
    }
}

TEST_F(Teach, OwnLayerDropsInAndLeavesOnATouchEnd) {
    std::vector<int> reports;
    VUI::NPCName = "商宝震";
    VTeach::showBegDialog(10, Record(reports));
    EXPECT_FLOAT_EQ(Layer(kBegPanel)->getPositionY(), 720);
    Frames(6);
    // The panel falls from 720 to 480 at an even speed, so after 6 of the 12 frames it has covered
    // half of 240 and stands at 600.
    EXPECT_NEAR(Layer(kBegPanel)->getPositionY(), 600, 1);
    Frames(6);
    EXPECT_FLOAT_EQ(Layer(kBegPanel)->getPositionX(), 40);
    EXPECT_FLOAT_EQ(Layer(kBegPanel)->getPositionY(), 480);
    // A press alone does nothing; the touch's end closes it.
    tk::backend().queueTouch(eng::TouchPhase::Began, 0, kAnywhere);
    Frames(kFrames);
    EXPECT_FLOAT_EQ(Layer(kBegPanel)->getPositionY(), 480);
    tk::backend().queueTouch(eng::TouchPhase::Ended, 0, kAnywhere);
    Frames(1);  // the frame that takes the touch starts the move
    Frames(6);
    EXPECT_NEAR(Layer(kBegPanel)->getPositionY(), 600, 1);
    // Half way out nothing has been reported yet; the callback runs only once the layer has
    // finished leaving.
    EXPECT_TRUE(reports.empty());
    Frames(6);
    EXPECT_EQ(LayersNamed("layer_begdialog"), 0);
    EXPECT_EQ(reports, std::vector<int>{-1});
    EXPECT_EQ(eng::recordingAudio()->count(eng::AudioCall::PlayEffect), 0);
}

TEST_F(Teach, OwnLayerReportsOnceForTwoTouchEndsWhileLeaving) {
    std::vector<int> reports;
    VTeach::showBegDialog(11, Record(reports));
    Frames(kFrames);
    TapInFrame(kAnywhere);
    // Three frames into the twelve of leaving, so the second tap lands while the layer is still on
    // its way out.
    Frames(3);
    TapInFrame(kAnywhere, 2);
    // Twice the leaving time, so a second leave started by the later tap would have had time to
    // report as well.
    Frames(kFrames * 2);
    EXPECT_EQ(LayersNamed("layer_begdialog"), 0);
    EXPECT_EQ(reports, std::vector<int>{-1});
}

// An empty callback leaves the last one in place, so it hears this close too.
TEST_F(Teach, AnEmptyCallbackKeepsTheLastOne) {
    std::vector<int> reports;
    VTeach::showBegDialog(10, Record(reports));
    Frames(kFrames);
    TapInFrame(kAnywhere);
    Frames(kFrames + 1);
    // The callback is kept in a static member, not in the layer. That is why the recorder passed
    // to the first dialog also receives the second one's -1, and why whatever it captures must
    // outlive later dialogs.
    VTeach::showBegDialog(11, ResultCallback{});
    Frames(kFrames);
    TapInFrame(kAnywhere);
    Frames(kFrames + 1);
    EXPECT_EQ(reports, (std::vector<int>{-1, -1}));
}

TEST_F(Teach, PlainFormFillsBothNames) {
    VUI::NPCName = "商宝震";
    // Without a callback argument the text opens in the plain dialog, not in the masters' layer.
    VTeach::showBegDialog(10);
    EXPECT_EQ(Text(kPlainText),
              "商宝震说道：石破天，从今往后你便是本门弟子了，要好好用功，不可堕了本门的威名。");
    EXPECT_EQ(Played("audio/popup.mp3"), 0);
}

TEST_F(Teach, WithoutAHostTheAcceptedPlayerStillJoins) {
    // With no current scene there is nowhere to put a dialog. The fixture still holds the host
    // itself, so its children can be counted at the end.
    MapScene::Instance = nullptr;
    std::vector<int> reports;
    VTeach::showBegDialog(10, Record(reports));
    EXPECT_FALSE(VTeach::dialogCallback) << "nothing is stored";
    Beg(kYoungMaster);
    EXPECT_EQ(VPlayer::Group, 1);
    EXPECT_EQ(VPlayer::TeacherID, kYoungMaster);
    EXPECT_EQ(host->getChildrenCount(), 0u);
}

TEST_F(Teach, SkillLevelAddsHalfTheBase) {
    P().Skill(14, 7).Skill(0, 9).Apply();
    // The second argument names the base skill, whose level is halved with the remainder dropped:
    // 9 / 2 gives 4. Either skill can play either part, so swapping the two gives 12 instead of
    // 11. An unlearned skill counts as 0 but still gains from its base.
    EXPECT_EQ(VTeach::GetSkillLevel(14, 0), 11);  // 7 + 9 / 2
    EXPECT_EQ(VTeach::GetSkillLevel(0, 14), 12);  // 9 + 7 / 2
    EXPECT_EQ(VTeach::GetSkillLevel(11, 0), 4);   // not learned
    // The player has no skill 255, so nothing is added to the 7.
    EXPECT_EQ(VTeach::GetSkillLevel(14, 255), 7);
}

}  // namespace

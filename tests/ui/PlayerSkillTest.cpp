/*
 * Drives the player's skill screen by touch and checks what it lists, marks and stores. The
 * fixture fills five skill slots; the tests then open the list, change tabs, pick a row and press
 * the option's button. Results are read from the rows on screen and from VPlayer::UsedSkills,
 * which is indexed by the tab's number and holds 255 where nothing is in use. The battle tests
 * also compare the words of VBattle::Players[0] before and after a load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListScreenKit.h"
#include "battle/BattlePlayer.h"
#include "battle/VBattle.h"
#include "data/VPlayer.h"
#include "ui/VUI.h"

namespace {

using Texts = std::vector<std::string>;

const char* const kLoad = "Panel_container/Panel_playerskilloption/Button_loadskill";
const char* const kInfo = "Panel_container/Panel_playerskilloption/Text_info";

// Base fist (1), two special fists (12, 13), the eight-trigram blade (11),
// base parry (8).
class PlayerSkill : public ListScreenTest {
  protected:
    PlayerSkill()
        : ListScreenTest({"layer_playerskill", "Panel_container/Panel_playerskill",
                          "Panel_container/Panel_playerskill/Panel_listcontainer/ListView_skill",
                          "layer_playerskilloption"}) {}
    // Slot order matters: a tab lists its skills in the order of the slots. The fist tab takes
    // slots 0, 1 and 4, so its row 2 is skill 13. An entry starts with the skill's number, its
    // level and its points.
    void SetUp() override {
        ListScreenTest::SetUp();
        VPlayer::Skills[0] = {1, 20, 0, 0, 0};
        VPlayer::Skills[1] = {12, 30, 12, 0, 0};
        VPlayer::Skills[2] = {11, 25, 0, 0, 0};
        VPlayer::Skills[3] = {8, 10, 0, 0, 0};
        VPlayer::Skills[4] = {13, 40, 0, 0, 0};
    }
    void Open() {
        VUI::DoPlayerSkill();
        Frames(13);
    }
    // Picks the row and presses the option's one button.
    void Load(int row) {
        // The row counts within the tab on show, not within VPlayer::Skills. Loading the skill
        // already in use takes it out again.
        PickRow(row);
        Press(kLoad);
    }
};

// The parry tab also lists the special fist and blade skills.
TEST_F(PlayerSkill, EachTabListsItsKindAndParryTheSpecialFistsAndWeapons) {
    Open();
    EXPECT_EQ(ShownTab(7), 0);
    EXPECT_EQ(Rows(), (Texts{"基本拳脚", "八卦游身掌", "八阵八卦掌"}));
    const struct {
        int tab;
        Texts rows;
    } cases[] = {
        {4, {"八卦游身掌", "八卦刀", "基本招架", "八阵八卦掌"}},
        {1, {"八卦刀"}},
        {6, {}},
        {0, {"基本拳脚", "八卦游身掌", "八阵八卦掌"}},
    };
    // Each tap starts from the tab the case before left open. The last case goes back to tab 0, so
    // the fist rows must come back after an empty tab.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        TapTab(c.tab);
        EXPECT_EQ(ShownTab(7), c.tab);
        EXPECT_EQ(VUI::playerSkillIndex, c.tab);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_TRUE(Checked().empty());
    }
}

// In use, another of the kind in its place, then out of use again.
TEST_F(PlayerSkill, ASkillGoesIntoUseIsReplacedAndComesOut) {
    Open();
    PickRow(1);
    EXPECT_EQ(Played("audio/pickup.mp3"), 1);
    // 30 / 5 = 6 picks the rank word; the numbers after it are the level and points of slot 1.
    EXPECT_EQ(tk::textOf(tk::find(Option(), kInfo)), "初出茅庐 30 / 12");
    Press(kLoad);
    EXPECT_EQ(VPlayer::UsedSkills[0], 12);
    EXPECT_EQ(Checked(), std::vector<int>{1});
    Load(2);
    EXPECT_EQ(VPlayer::UsedSkills[0], 13);
    EXPECT_EQ(Checked(), std::vector<int>{2});
    // The same row a second time is a toggle: the fist slot goes from 13 back to 255.
    Load(2);
    EXPECT_EQ(VPlayer::UsedSkills[0], 255);
    EXPECT_TRUE(Checked().empty());
    EXPECT_FALSE(VUI::skillOptionCallBack) << "the report empties the slot";
}

TEST_F(PlayerSkill, ASpecialFistServesAsTheParrySkill) {
    Open();
    TapTab(4);
    Load(0);
    // The slot follows the tab the skill was loaded from, not its own kind: fist 12 lands in slot
    // 4 and slot 0 stays at 255.
    EXPECT_EQ(VPlayer::UsedSkills[4], 12);
    EXPECT_EQ(VPlayer::UsedSkills[0], 255);
    EXPECT_EQ(Checked(), std::vector<int>{0});
    TapTab(0);
    EXPECT_TRUE(Checked().empty()) << "not the fist in use";
}

TEST_F(PlayerSkill, ABaseSkillNeverGoesIntoUse) {
    Open();
    // Holding the old row keeps its memory from being reused, so a different address below really
    // means a new row.
    eng::Ptr<eng::Node> before(&Row(0));
    Load(0);
    EXPECT_EQ(VPlayer::UsedSkills[0], 255);
    EXPECT_TRUE(Checked().empty());
    EXPECT_NE(&Row(0), before.get()) << "refreshed all the same";
}

// The rank word is that of the level / 5, the level held at 255 for it.
TEST_F(PlayerSkill, TheOptionShowsTheRankWordLevelAndPoints) {
    // Levels 34 and 35 sit on either side of a step: 34 / 5 = 6 and 35 / 5 = 7. Level 300 gets the
    // word of 255 / 5 = 51, yet the number is still shown as 300.
    const struct {
        int level, points;
        const char* text;
    } cases[] = {
        {0, 0, "不堪一击 0 / 0"},     {34, 9, "初出茅庐 34 / 9"},   {35, 9, "略知一二 35 / 9"},
        {255, 3, "极轻很轻 255 / 3"}, {300, 7, "极轻很轻 300 / 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        VPlayer::Skills[1] = {12, c.level, c.points, 0, 0};
        Open();
        PickRow(1);
        EXPECT_EQ(tk::textOf(tk::find(Option(), kInfo)), c.text);
        TapAway();
        EXPECT_EQ(Option(), nullptr);
        EXPECT_EQ(VPlayer::UsedSkills[0], 255) << "a tap away changes nothing";
        // The tap away closed the option but not the list below it, so the list is removed before
        // the next case opens another.
        popup::RemoveOldest("layer_playerskill");
    }
}

TEST_F(PlayerSkill, ReopeningStartsOnTheFirstTab) {
    Open();
    TapTab(5);
    // With no option open, the same tap closes the list itself.
    TapAway();
    EXPECT_EQ(LayersNamed("layer_playerskill"), 0);
    Open();
    EXPECT_EQ(ShownTab(7), 0);
    EXPECT_EQ(Rows().size(), 3u);
}

// From the battle: the blade put into use reaches the player's record as a
// fresh load would have it, its base blade pair and combat level with it.
TEST_F(PlayerSkill, InABattleASkillPutIntoUseChangesTheRecord) {
    using W = BattlePlayer;
    // Skill 3 is the base that belongs to blade 11; its number and level 40 are expected in the
    // record's base words.
    VPlayer::Skills[5] = {3, 40, 0, 0, 0};
    VBattle::LoadPlayerForBattle();
    VBattle::IsBattleNow = 1;
    Open();
    TapTab(1);
    Load(0);
    // This has to be a copy, because the second load below writes Players[0] anew from the blade
    // now in use.
    const BattlePlayer changed = VBattle::Players[0];
    EXPECT_EQ(changed[W::SkillWord(1)], 11);
    EXPECT_EQ(changed[W::SkillWord(1) + 1], 25);
    EXPECT_EQ(changed[W::BaseWord(1)], 3);
    EXPECT_EQ(changed[W::BaseWord(1) + 1], 40);
    VBattle::LoadPlayerForBattle();
    for (int w = 0; w < W::Words; ++w) EXPECT_EQ(changed[w], VBattle::Players[0][w]) << "word " << w;
    VBattle::IsBattleNow = 0;
}

TEST_F(PlayerSkill, OutsideABattleTheRecordIsLeftAlone) {
    const BattlePlayer before = VBattle::Players[0];
    Open();
    Load(1);
    for (int w = 0; w < BattlePlayer::Words; ++w)
        EXPECT_EQ(VBattle::Players[0][w], before[w]) << "word " << w;
}

TEST_F(PlayerSkill, WithoutAHostOrAScreenNothingHappens) {
    MapScene::Instance = nullptr;
    VUI::DoPlayerSkill();
    VUI::DoPlayerSkillOption(nullptr);
    // The host is back before the next call, so updatePlayerSkill has a host but no open screen,
    // and the tab index must stay at 0.
    MapScene::Instance = host.get();
    EXPECT_TRUE(host->getChildren().empty());
    VUI::updatePlayerSkill(3);
    EXPECT_EQ(VUI::playerSkillIndex, 0);
}

}  // namespace

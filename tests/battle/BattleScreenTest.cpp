// The battle screen: its layer, figures, names and bars, the hit effects,
// the buttons and their pickers, the end of the screen and the link menu.

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "ScriptedDice.h"
#include "data/VPlayer.h"
#include "eng/Sprite.h"
#include "eng/audio/RecordingAudio.h"
#include "eng/skeleton/Armature.h"
#include "eng/ui/LoadingBar.h"
#include "ui/VUI.h"

namespace {

using W = BattlePlayer;

class BattleScreen : public BattleHostTest {
  protected:
    void SetUp() override {
        BattleHostTest::SetUp();
        VPlayer::Name = "石头";
        VBattle::RivalName = "民团团丁";
        VBattle::RivalPic = 0x100 + 101;  // only the low 8 bits name the picture
    }
    // The screen shown and slid in.
    void show() {
        openBattle();
        tk::advance(0.25);
    }
    eng::Node* node(const std::string& name) { return screenNode(name); }
    float bar(const std::string& name) { return dynamic_cast<eng::ui::LoadingBar*>(node(name))->percent(); }
    eng::Armature* figure() { return dynamic_cast<eng::Armature*>(node("player_sprite")); }
    bool press(const std::string& button) { return tk::tap(node(button)); }
    int played(const char* sound) const {
        return eng::recordingAudio()->count(eng::AudioCall::PlayEffect, sound);
    }
    std::vector<std::string> listRows() {
        std::vector<std::string> rows;
        for (int i = 0; listRow(i); ++i) rows.push_back(*tk::textOf(tk::find(listRow(i), "text")));
        return rows;
    }
    // An inner-force skill in use in slot 3 at a level, with no base pair.
    void innerSkill(int side, int skill, int level) {
        VBattle::Players[side][W::SkillWord(3)] = skill;
        VBattle::Players[side][W::SkillWord(3) + 1] = level;
    }
};

TEST_F(BattleScreen, BuildsTheLayerOnTopWithBothFiguresNamesAndBars) {
    side(0)[W::Life] = 150;
    side(0)[W::WoundCap] = 180;
    side(0)[W::MaxLife] = 200;
    side(0)[W::Force] = 30;
    side(0)[W::MaxForce] = 120;
    side(1)[W::Life] = 50;
    side(1)[W::Force] = 7;  // a maximum of 0 shows empty
    openBattle();
    eng::Node* layer = BUI::BattleLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(host->getChildren().back().get(), layer);
    EXPECT_EQ(node("")->getPositionY(), -720);
    tk::advance(0.25);
    EXPECT_EQ(node("")->getPosition(), eng::Vec2(0, 0));

    eng::Armature* player = figure();
    ASSERT_NE(player, nullptr);
    const float h = player->skeletonBounds().size.height;
    ASSERT_GT(h, 0);
    EXPECT_FLOAT_EQ(player->getScaleX(), -200 / h);
    EXPECT_FLOAT_EQ(player->getScaleY(), 200 / h);
    EXPECT_EQ(player->getPosition(), eng::Vec2(330, 430));
    EXPECT_EQ(player->getAnchorPoint(), eng::Vec2(0.5f, 0));
    EXPECT_EQ(player->currentAnimation(), "rest");
    eng::Node* rival = node("npc_sprite");
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(rival->getPosition(), eng::Vec2(950, 430));
    EXPECT_EQ(rival->getContentSize(), eng::Size(106, 200));  // tile 101, unscaled
    EXPECT_EQ(rival->getScaleX(), 1);

    EXPECT_EQ(tk::textOf(node("Text_player")), "石头");
    EXPECT_EQ(tk::textOf(node("Text_rival")), "民团团丁");
    EXPECT_FLOAT_EQ(bar("LoadingBar_playerhp"), 75);
    EXPECT_FLOAT_EQ(bar("LoadingBar_vhp"), 90);
    EXPECT_FLOAT_EQ(bar("LoadingBar_rivalhp"), 50);
    EXPECT_FLOAT_EQ(bar("LoadingBar_playermp"), 25);
    EXPECT_FLOAT_EQ(bar("LoadingBar_rivalmp"), 0);

    // A redraw that keeps the life bars still moves the inner-force bars,
    // and builds no second figure.
    side(0)[W::Life] = 10;
    side(0)[W::Force] = 60;
    BUI::DrawBaseScreen(true);
    EXPECT_FLOAT_EQ(bar("LoadingBar_playerhp"), 75);
    EXPECT_FLOAT_EQ(bar("LoadingBar_playermp"), 50);
    EXPECT_EQ(figure(), player);
    BUI::DrawBaseScreen(false);
    EXPECT_FLOAT_EQ(bar("LoadingBar_playerhp"), 5);
}

TEST_F(BattleScreen, TheEmblemTurnsAboutItsUprightAndBack) {
    show();
    eng::Node* vs = node("Image_vs");
    tk::advance(2.5 - 0.25);
    EXPECT_NEAR(vs->getRotationY(), 180, 1);
    tk::advance(5);  // 7.5 s: halfway back
    EXPECT_NEAR(vs->getRotationY(), 180, 1);
    tk::advance(2.5);  // 10 s: back where it began
    EXPECT_NEAR(std::fmod(vs->getRotationY() + 360, 360), 0, 1);
}

TEST_F(BattleScreen, TheRivalHitBurstsShakesAndMakesThePlayerStrike) {
    show();
    BUI::scriptSequeceTime = 0.5f;
    BUI::hit = 1;
    BUI::DrawBaseScreen(true);
    EXPECT_EQ(BUI::hit, -1);
    EXPECT_TRUE(BUI::BattleLayer()->isScheduled("hits0.500000"));
    tk::advance(0.49);
    EXPECT_EQ(node("hits"), nullptr);
    tk::advance(0.02);
    eng::Node* burst = node("hits");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getPosition(), eng::Vec2(950, 530));  // 430 + 200 / 2
    EXPECT_EQ(burst->getContentSize(), eng::Size(206, 198));
    EXPECT_EQ(played("audio/hit.mp3"), 1);
    EXPECT_EQ(figure()->currentAnimation(), "attack");
    tk::advance(0.11);
    EXPECT_FLOAT_EQ(burst->getScaleX(), 1.0f);
    EXPECT_LT(node("npc_sprite")->getPositionX(), 950);
    tk::advance(0.3);
    EXPECT_EQ(node("npc_sprite")->getPositionX(), 950);
    tk::advance(0.1);  // 0.5 s after the hit
    EXPECT_EQ(node("hits"), nullptr);
    EXPECT_EQ(figure()->currentAnimation(), "rest");
}

TEST_F(BattleScreen, ThePlayerHitShakesFasterAndACleanUpAfterTheEndDoesNothing) {
    show();
    BUI::scriptSequeceTime = 0;
    BUI::hit = 0;
    BUI::DrawBaseScreen(true);
    tk::advance(1.0 / 60);
    eng::Node* burst = node("hits");
    ASSERT_NE(burst, nullptr);
    eng::Node* player = figure();
    EXPECT_EQ(burst->getPosition(), eng::Vec2(330, std::trunc(430 + player->getContentSize().height / 2)));
    EXPECT_EQ(figure()->currentAnimation(), "rest");
    tk::advance(0.2);
    EXPECT_EQ(player->getPositionX(), 330);
    BUI::EndBattle();
    tk::advance(0.5);  // "cancelPlayerHits" finds no battle layer
    EXPECT_EQ(BUI::BattleLayer(), nullptr);
}

TEST_F(BattleScreen, TheAttackButtonActsOnceHoweverOftenTheScreenWasRedrawn) {
    ScriptedDice dice;
    show();
    BUI::DrawBaseScreen(true);
    BUI::DrawBaseScreen(true);
    ASSERT_TRUE(press("Button_3"));
    EXPECT_EQ(played("audio/button.mp3"), 1);
    // The player's blow and the person's answer: the player is to move again.
    EXPECT_EQ(VBattle::CurrentPlayer, 0);
    EXPECT_FALSE(BUI::Told.empty());
    EXPECT_TRUE(BUI::BattleLayer()->isScheduled("playerauto"));
}

// The inventory and skills screens open over the battle; closing them
// leaves the turn with the player.
TEST_F(BattleScreen, GoodsAndSkillsButtonsOpenTheirScreensOverTheBattle) {
    show();
    for (const auto& [button, layer] :
         {std::pair{"Button_4", "layer_playerobject"}, std::pair{"Button_5", "layer_playerskill"}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(press(button));
        EXPECT_EQ(host->getChildren().back()->getName(), layer);
        tk::advance(0.3);
        tk::tapAt({60, 60});
        tk::advance(0.3);
        EXPECT_EQ(host->getChildren().back().get(), BUI::BattleLayer());
    }
    EXPECT_EQ(played("audio/button.mp3"), 2);
    EXPECT_EQ(VBattle::CurrentPlayer, 0);
    EXPECT_TRUE(BUI::Told.empty());
}

// Word w of the player's record as the action under construction queues
// it; -1 when it is not queued.
int queuedWord(int w) {
    for (const std::vector<int>& t : queuedTriples())
        if (t[0] == 0 && t[1] == w) return t[2];
    return -1;
}

// Through the battle's skills button, as a player does: the tab, the row,
// the option's one button. Base fist 20 and the special fist 12 at 42 give
// a combat level of 20 / 12 = 1 without it in use and (2 x 42 + 20) / 12
// = 8, raised to 10, with it; the blade skill 11 brings its base blade 3
// along but adds nothing while no weapon is worn.
TEST_F(BattleScreen, ASkillPutIntoUseFromTheBattleChangesThePlayersRecord) {
    VPlayer::Skills[0] = {1, 20, 0, 0, 0};
    VPlayer::Skills[1] = {12, 42, 0, 0, 0};
    VPlayer::Skills[2] = {11, 25, 0, 0, 0};
    VPlayer::Skills[3] = {3, 40, 0, 0, 0};
    VBattle::LoadPlayerForBattle();
    ASSERT_EQ(side(0)[62], 1);
    show();
    ASSERT_TRUE(press("Button_5"));
    tk::advance(0.25);
    // The tab shown takes no touch: a tap on it would close the screen.
    auto load = [this](int tab, int row) {
        const std::string screen = "layer_playerskill/Panel_container/Panel_playerskill/";
        if (tab != VUI::playerSkillIndex) {
            ASSERT_TRUE(tk::tap(tk::find(host.get(), screen + "Button_tab" + std::to_string(tab))));
        }
        auto* list = dynamic_cast<eng::ui::ListView*>(
            tk::find(host.get(), screen + "Panel_listcontainer/ListView_skill"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(tk::tap(list->getItem(row)));
        tk::advance(0.25);
        ASSERT_TRUE(tk::tap(tk::find(
            host.get(), "layer_playerskilloption/Panel_container/Panel_playerskilloption/Button_loadskill")));
        tk::advance(0.25);
    };
    const struct {
        int tab, row;
        const char* what;
        std::vector<int> words;  // 30 to 33, 48, 49 and 62
    } steps[] = {
        {0, 1, "the fist into use", {12, 42, 255, 0, 255, 0, 10}},
        {1, 0, "the blade into use", {12, 42, 11, 25, 3, 40, 10}},
        {0, 1, "the fist out of use", {255, 0, 11, 25, 3, 40, 1}},
        {1, 0, "the blade out of use", {255, 0, 255, 0, 255, 0, 1}},
    };
    const int words[] = {30, 31, 32, 33, 48, 49, 62};
    const std::vector<int> loaded = {255, 0, 255, 0, 255, 0, 1};
    std::vector<bool> changed(loaded.size());
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        load(step.tab, step.row);
        for (std::size_t i = 0; i < std::size(words); ++i) {
            EXPECT_EQ(side(0)[words[i]], step.words[i]) << "word " << words[i];
            // A word is queued once it has changed, with its latest value.
            changed[i] = changed[i] || step.words[i] != loaded[i];
            EXPECT_EQ(queuedWord(words[i]), changed[i] ? step.words[i] : -1) << "queued word " << words[i];
        }
    }
    EXPECT_EQ(queuedWord(34), -1) << "kinds that did not change are not queued";
    EXPECT_NE(tk::find(host.get(), "layer_playerskill"), nullptr) << "still open over the battle";
    EXPECT_EQ(VBattle::CurrentPlayer, 0) << "the turn is still the player's";
    EXPECT_TRUE(BUI::Told.empty());
}

// Wielding the broadsword on the battle's goods screen puts it in the
// weapon word of the record.
TEST_F(BattleScreen, AWeaponWieldedFromTheBattleReachesThePlayersRecord) {
    VPlayer::Goods[0] = {11, 0, 1};
    VBattle::LoadPlayerForBattle();
    show();
    ASSERT_TRUE(press("Button_4"));
    tk::advance(0.25);
    const std::string screen = "layer_playerobject/Panel_container/Panel_playerobject/";
    ASSERT_TRUE(tk::tap(tk::find(host.get(), screen + "Button_tab2")));
    auto* list = dynamic_cast<eng::ui::ListView*>(
        tk::find(host.get(), screen + "Panel_listcontainer/ListView_object"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(tk::tap(list->getItem(0)));
    tk::advance(0.25);
    ASSERT_TRUE(tk::tap(tk::find(
        host.get(), "layer_playerobjectoption/Panel_container/Panel_playerobjectoption/Button_use")));
    tk::advance(0.25);
    EXPECT_EQ(side(0)[29], 11);
    EXPECT_EQ(queuedWord(29), 11);
    EXPECT_EQ(VBattle::CurrentPlayer, 0);
}

TEST_F(BattleScreen, TheTrickListOffersTwoRowsAndAnEmptyRowDoesNothing) {
    ScriptedDice dice;
    show();
    ASSERT_TRUE(press("Button_1"));  // no inner-force skill: only a click
    EXPECT_EQ(tk::find(host.get(), "layer_itemlist"), nullptr);

    innerSkill(0, 36, 100);  // 冰心决 only
    ASSERT_TRUE(press("Button_1"));
    tk::advance(0.25);
    EXPECT_EQ(listRows(), (std::vector<std::string>{"冰心决", ""}));
    ASSERT_TRUE(tk::tap(listRow(1)));
    tk::advance(0.3);
    EXPECT_EQ(tk::find(host.get(), "layer_itemlist"), nullptr);
    EXPECT_EQ(BUI::scriptSequeceTime, 0.0f);
    EXPECT_TRUE(BUI::Told.empty());

    innerSkill(0, 25, 130);  // 雷动九天, 红莲出世 (流星飞掷 needs a weapon)
    ASSERT_TRUE(press("Button_1"));
    tk::advance(0.25);
    EXPECT_EQ(listRows(), (std::vector<std::string>{"雷动九天", "红莲出世"}));
}

TEST_F(BattleScreen, ForceMenuWithoutAnInnerSkillTellsWhyFor1_2s) {
    show();
    ASSERT_TRUE(press("Button_2"));
    tk::advance(0.25);
    EXPECT_EQ(listRows(), (std::vector<std::string>{"加力", "吸气"}));
    ASSERT_TRUE(tk::tap(listRow(0)));
    tk::advance(0.3);
    EXPECT_EQ(stripText(), "你必须选择你要用的内功心法");
    tk::advance(1.2);
    EXPECT_EQ(stripText(), std::nullopt);
    EXPECT_EQ(tk::find(host.get(), "layer_slider"), nullptr);
}

TEST_F(BattleScreen, TheForceSliderSetsForceWithinTheMaximum) {
    // Inner force skill 36 at 40 and base skill 0 at 20: (40 + 20 / 2) / 2 = 25.
    VPlayer::Skills[0] = {0, 20, 0, 0, 0};
    VPlayer::Skills[1] = {36, 40, 0, 0, 0};
    VPlayer::UsedSkills[3] = 36;
    ASSERT_EQ(VPlayer::GetMaxPullPower(), 25);
    innerSkill(0, 36, 40);
    side(0)[W::PullPower] = 10;
    show();
    BUI::onForceMenuPicked(0);
    tk::advance(0.25);
    EXPECT_EQ(tk::textOf(tk::find(host.get(), "layer_slider/Panel_container/Panel_spine/Text_title")),
              "加力");
    // The slider reports the chosen value; past the maximum it is held to it.
    BUI::onPullPowerChosen(40);
    EXPECT_EQ(side(0)[W::PullPower], 25);
    EXPECT_EQ(VBattle::SearchSendingValue(0, W::PullPower), 25);
    BUI::onPullPowerChosen(-5);
    EXPECT_EQ(side(0)[W::PullPower], 0);
    EXPECT_EQ(stripText(), std::nullopt);  // opened below the maximum: no message

    side(0)[W::PullPower] = 25;
    BUI::scriptSequeceTime = 0;
    BUI::onForceMenuPicked(0);
    BUI::onPullPowerChosen(12);
    EXPECT_EQ(side(0)[W::PullPower], 12);
    tk::advance(0.1);
    EXPECT_EQ(stripText(), "你目前的加力上限为25");
    tk::advance(1.2);
    EXPECT_EQ(stripText(), std::nullopt);
}

TEST_F(BattleScreen, BreathingShowsItsMessageAndTheBarsAtOnce) {
    VPlayer::Skills[0] = {0, 20, 0, 0, 0};
    VPlayer::UsedSkills[3] = 36;
    VPlayer::MaxFP = VPlayer::NowFP = 200;
    side(0)[W::Life] = 40;
    side(0)[W::Force] = 200;
    side(0)[W::MaxForce] = 200;
    show();
    BUI::onForceMenuPicked(1);
    // 2 x (100 - 40) = 120 force for 60 life.
    EXPECT_EQ(side(0)[W::Life], 100);
    EXPECT_EQ(side(0)[W::Force], 80);
    EXPECT_FLOAT_EQ(bar("LoadingBar_playerhp"), 100);
    EXPECT_FLOAT_EQ(bar("LoadingBar_playermp"), 40);
    tk::advance(0.1);
    EXPECT_EQ(stripText(), "你深深吸了几口气,脸色看起来好多了.");
    tk::advance(1.0);
    EXPECT_EQ(stripText(), std::nullopt);
    EXPECT_EQ(VBattle::CurrentPlayer, 0);  // the turn is not used
}

TEST_F(BattleScreen, EndingClosesStripAndScreenBeforeTheResultAndOnlyOnce) {
    show();
    BUI::ShowBottomDialog("第一句", 800);
    tk::advance(0.1);
    ASSERT_NE(tk::find(host.get(), "layer_battlebottomdialog"), nullptr);
    BUI::EndBattle();
    EXPECT_EQ(tk::find(host.get(), "layer_battlebottomdialog"), nullptr);
    EXPECT_EQ(BUI::BattleLayer(), nullptr);
    EXPECT_EQ(VBattle::IsBattleNow, 0);
    EXPECT_EQ(eng::recordingAudio()->count(eng::AudioCall::StopAll), 1);
    VBattle::IsBattleNow = 1;
    BUI::EndBattle();
    EXPECT_EQ(VBattle::IsBattleNow, 1);
}

TEST_F(BattleScreen, TheLinkMenuOnlyClicksAndItsExitCloses) {
    MapScene::Instance = nullptr;
    BUI::ShowNetMain();
    MapScene::Instance = host.get();
    EXPECT_EQ(tk::find(host.get(), "layer_netmain"), nullptr);
    BUI::ShowNetMain();
    const char* panel = "layer_netmain/Panel_container/";
    ASSERT_NE(tk::find(host.get(), "layer_netmain"), nullptr);
    for (const char* b : {"Button_battle", "Button_2"})
        ASSERT_TRUE(tk::tap(tk::find(host.get(), std::string(panel) + b)));
    EXPECT_EQ(played("audio/button.mp3"), 2);
    eng::Node* wheel = tk::find(host.get(), std::string(panel) + "Image_4");
    const float before = wheel->getRotation();
    tk::advance(1.25);  // a quarter turn of the 5 s turn
    EXPECT_NEAR(std::fmod(wheel->getRotation() - before + 360, 360), 90, 1);
    ASSERT_TRUE(tk::tap(tk::find(host.get(), std::string(panel) + "Button_exit")));
    EXPECT_EQ(tk::find(host.get(), "layer_netmain"), nullptr);
    EXPECT_EQ(VBattle::IsBattleNow, 0);
}

}  // namespace

/*
 * Opens the person menu with the same static fields that a tap on the map fills in, then checks
 * its layout, its closing and where its buttons lead. The person chosen by CreateNPCLastItem,
 * together with the player's sect and master, decides on the fifth button. Buttons lead on to a
 * dialog, a battle or a request to a master, and their effects are read from VBattle, VPlayer and
 * the layers on the host. These fields are static, so tests that loop over cases set them anew for
 * each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "PopupTestKit.h"
#include "battle/VBattle.h"
#include "data/VNPCData.h"
#include "data/VPlayer.h"
#include "eng/ui/Text.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

namespace {

const char* const kLayer = "layer_npcmenu";
const char* const kPanel = "layer_npcmenu/Panel_container/Panel_npcmenu";
const std::string kButtons = "layer_npcmenu/Panel_container/Panel_npcmenu/";
const eng::Vec2 kBesideTheMenu{100, 100};
constexpr int kGuard = 32, kFlowerGirl = 8, kHermit = 6, kTaoistBoy = 100;

// The map scene's part of a tap on a person: who it was, where, and his name
// shown above the menu.
class NPCMenu : public PopupTest {
  protected:
    // The fields come first because DoNPCMenu builds the menu from them. The name label is added
    // by hand, since the menu takes it away on closing but does not make it. Twelve frames let the
    // menu grow to full size, so its buttons can be tapped.
    void OpenFor(int npc, int x = 400) {
        VUI::NPCMenuX = x;
        VUI::NPCPIC = 101;
        VUI::CreateNPCLastItem(npc);
        VUI::DoNPCMenu();
        auto label = eng::ui::Text::create(VUI::NPCName, 40);
        label->setName("npcname");
        host->addChild(label);
        Frames(12);
    }
    eng::Node* Button(const std::string& name) { return Layer(kButtons + name); }
};

// The fifth button by the person's kind; the first four keep their captions.
TEST_F(NPCMenu, FifthButtonByKindOfPerson) {
    struct Case {
        int npc;
        int teacher;
        int playerSect;
        const char* fifth;
    };
    // A TeacherID of -1 matches nobody here. The last two cases differ only in the master: the
    // same person in the same sect offers apprenticeship until he is the player's own master, then
    // lessons.
    const Case cases[] = {
        {kHermit, -1, 0, "请教"},      // a commoner who teaches
        {30, -1, 0, "请教"},           // the other one
        {kFlowerGirl, -1, 3, "交易"},  // a trader, whatever the player's sect
        {kTaoistBoy, -1, 0, "拜师"},   // a sect member
        {kTaoistBoy, -1, 5, "拜师"},  {kTaoistBoy, kTaoistBoy, 5, "请教"},  // the player's own master
    };
    for (const Case& c : cases) {
        VPlayer::TeacherID = c.teacher;
        VPlayer::Group = c.playerSect;
        OpenFor(c.npc);
        SCOPED_TRACE(c.npc);
        EXPECT_EQ(Played("audio/popup.mp3"), 1);
        EXPECT_EQ(tk::textOf(Button("Button_fifth")), c.fifth);
        EXPECT_TRUE(Button("Button_fifth")->isVisible());
        EXPECT_EQ(tk::textOf(Button("Button_talk")), "交谈");
        EXPECT_EQ(tk::textOf(Button("Button_spar")), "切磋");
        EXPECT_FLOAT_EQ(Layer(kPanel)->getContentSize().height, 360);
        EXPECT_EQ(Layer(kLayer)->getLocalZOrder(), 2);
        // Menu, label and recorded sounds all go, so the next case again finds one menu and counts
        // one opening sound.
        popup::RemoveOldest(kLayer);
        host->removeChildByName("npcname");
        eng::recordingAudio()->clear();
    }
}

TEST_F(NPCMenu, ACommonerGetsFourButtonsMovedDown) {
    // A stale value has to be there first, or the check for -1 could pass without any reset.
    VUI::NPCMenuLast = 5;  // left from an earlier menu
    OpenFor(kGuard);
    EXPECT_EQ(VUI::NPCMenuLast, -1);
    EXPECT_EQ(VUI::NPCName, "民团团丁");
    EXPECT_FALSE(Button("Button_fifth")->isVisible());
    EXPECT_FLOAT_EQ(Layer(kPanel)->getContentSize().width, 180);
    // One button less takes 60 off the height of 360. Talk at 240 and spar at 60 lie three such
    // steps apart, which fits four buttons.
    EXPECT_FLOAT_EQ(Layer(kPanel)->getContentSize().height, 300);
    EXPECT_FLOAT_EQ(Button("Button_talk")->getPositionY(), 240);
    EXPECT_FLOAT_EQ(Button("Button_spar")->getPositionY(), 60);
    // The hidden button never reacts: the tap goes beside the buttons.
    tk::tap(Button("Button_fifth"));
    Frames(13);
    EXPECT_EQ(Played("audio/button.mp3"), 0);
    EXPECT_EQ(LayersNamed(kLayer), 0);
}

TEST_F(NPCMenu, PanelKeepsInsideTheScreen) {
    // 1200 is pulled back to 1100, while 1100 itself stays: the limit is still allowed.
    OpenFor(kGuard, 1200);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getPositionX(), 1100);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getPositionY(), 510);
    popup::RemoveOldest(kLayer);
    OpenFor(kGuard, 1100);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getPositionX(), 1100);
}

TEST_F(NPCMenu, GrowsInAndFoldsAwayWithTheNameOnATapBeside) {
    // Opened without OpenFor, which would run twelve frames and miss the starting scale of 0.
    VUI::NPCMenuX = 400;
    VUI::CreateNPCLastItem(kGuard);
    VUI::DoNPCMenu();
    host->addChild(eng::ui::Text::create("民团团丁", 40), 0, "npcname");
    EXPECT_FLOAT_EQ(Layer(kPanel)->getScaleX(), 0);
    Frames(12);
    EXPECT_FLOAT_EQ(Layer(kPanel)->getScaleX(), 1);
    tk::tapAt(kBesideTheMenu);
    // Half of the twelve frames gives half the scale. The name stays until the fold is over and
    // goes with the menu.
    Frames(6);
    EXPECT_NEAR(Layer(kPanel)->getScaleX(), 0.5f, 0.01f);
    EXPECT_TRUE(Layer("npcname"));
    Frames(7);
    EXPECT_EQ(LayersNamed(kLayer), 0);
    EXPECT_FALSE(Layer("npcname"));
    EXPECT_EQ(Played("audio/button.mp3"), 0);
}

TEST_F(NPCMenu, AButtonTakesMenuAndNameAwayAtOnce) {
    OpenFor(kGuard);
    // No frames run between the tap and the checks, so a button skips the fold that a tap beside
    // the menu plays.
    ASSERT_TRUE(tk::tap(Button("Button_talk")));
    EXPECT_EQ(Played("audio/button.mp3"), 1);
    EXPECT_EQ(LayersNamed(kLayer), 0);
    EXPECT_FALSE(Layer("npcname"));
    EXPECT_EQ(LayersNamed("layer_dialog"), 1) << "the guard makes common talk";
}

TEST_F(NPCMenu, FightStartsABattleWithThePerson) {
    OpenFor(kGuard);
    ASSERT_TRUE(tk::tap(Button("Button_fight")));
    EXPECT_EQ(VBattle::RivalNPC, kGuard);
    // 101 is the picture number that OpenFor put into NPCPIC; the menu hands it on to the battle.
    EXPECT_EQ(VBattle::RivalPic, 101);
    EXPECT_EQ(VBattle::IsChal, 0);
    EXPECT_EQ(VBattle::Direction, 0);
    EXPECT_EQ(VBattle::BattleNet, 0);
    EXPECT_TRUE(VBattle::battleCallback) << "a callback that ignores its result";
    EXPECT_EQ(VBattle::IsBattleNow, 1);
}

// A person below half of his maximum life (halved by whole division)
// refuses to spar.
TEST_F(NPCMenu, SparNeedsHalfTheMaximumLife) {
    struct Case {
        int life, maxLife;
        bool spars;
    };
    // Half of 101 is 50 in whole numbers, so a life of 50 is enough there although it is less than
    // 50.5; 49 is refused for both maxima.
    const Case cases[] = {{49, 100, false}, {50, 100, true}, {49, 101, false}, {50, 101, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.life * 1000 + c.maxLife);
        // A battle begun by the case before leaves these at 1, which would hide a refusal.
        VBattle::IsBattleNow = 0;
        VBattle::IsChal = 0;
        VNPCData::NPCMapProperty[kGuard][11] = c.life;
        VNPCData::NPCMapProperty[kGuard][15] = c.maxLife;
        OpenFor(kGuard);
        ASSERT_TRUE(tk::tap(Button("Button_spar")));
        EXPECT_EQ(VBattle::IsBattleNow, c.spars ? 1 : 0);
        EXPECT_EQ(VBattle::IsChal, c.spars ? 1 : 0);
        // After an accepted spar there is no dialog, and the missing text falls back to an empty
        // one.
        EXPECT_EQ(tk::textOf(Layer("layer_dialog/Panel_container/Panel_dialog/Text_dialog")).value_or(""),
                  c.spars ? "" : "对方看起来并不想你和切磋");
        // Either layer may be open, depending on the case; both names are tried so that the next
        // menu opens on a clear host.
        for (const char* layer : {"layer_dialog", "layer_battle"}) host->removeChildByName(layer);
    }
}

TEST_F(NPCMenu, AMemberOfAnotherSectWillNotTakeThePlayer) {
    // The button still offers apprenticeship to a member of another sect; the refusal comes only
    // with the tap.
    VPlayer::Group = 3;
    OpenFor(kTaoistBoy);
    ASSERT_TRUE(tk::tap(Button("Button_fifth")));
    EXPECT_EQ(tk::textOf(Layer("layer_dialog/Panel_container/Panel_dialog/Text_dialog")),
              "你已是别派的弟子了，我怎能收你为徒？");
}

// With no sect, or in the person's own sect, the master is asked.
TEST_F(NPCMenu, ApprenticeButtonAsksTheMaster) {
    // The order matters: the first master accepts and sets the sect to 1, so the second is asked
    // by a player who has a sect. His answer is about inner force, not about another sect, and the
    // first master stays.
    const int youngMaster = 38, swordsman = 43;
    OpenFor(youngMaster);
    ASSERT_TRUE(tk::tap(Button("Button_fifth")));
    EXPECT_EQ(LayersNamed("layer_begdialog"), 1);
    EXPECT_EQ(VPlayer::Group, 1);
    EXPECT_EQ(VPlayer::TeacherID, youngMaster);
    host->removeChildByName("layer_begdialog");
    OpenFor(swordsman);
    ASSERT_TRUE(tk::tap(Button("Button_fifth")));
    EXPECT_EQ(tk::textOf(Layer("layer_dialog/Panel_container/Panel_dialog/Text_dialog")),
              "商剑鸣说道：你的内力太浅，练不了本门的功夫。");
    EXPECT_EQ(VPlayer::TeacherID, youngMaster);
}

TEST_F(NPCMenu, NothingWithoutAHost) {
    MapScene::Instance = nullptr;
    VUI::CreateNPCLastItem(kGuard);
    VUI::DoNPCMenu();
    EXPECT_EQ(LayersNamed(kLayer), 0);
    EXPECT_EQ(Played("audio/popup.mp3"), 0);
}

}  // namespace

// The battle text timeline: texts told by either side with their marks
// filled, the strip that shows each entry, and the entries' times.

#include <string>
#include <vector>

#include "BattleTest.h"
#include "eng/audio/RecordingAudio.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"

namespace {

const std::string kRival = "民团团丁";
const char* const kStripText = "layer_battlebottomdialog/Panel_container/Panel_bottomdialog/Text_dialog";

// The clock scriptSequeceTime goes back to 0 once the battle is open, so the first entry of a test
// is due at 0 and its schedule key can be written out exactly.
class Timeline : public BattleHostTest {
  protected:
    void SetUp() override {
        BattleHostTest::SetUp();
        VBattle::RivalName = kRival;
        openBattle();
        tk::advance(0.25);  // the screen has slid in
        BUI::scriptSequeceTime = 0;
    }
    // Takes the text straight from ScriptText, so nothing is queued or timed. The actor comes from
    // CurrentPlayer, which stays set after the call.
    std::string told(bool playerActs, int kind, int id) {
        VBattle::CurrentPlayer = playerActs ? 0 : 1;
        return BUI::ScriptText(kind, id);
    }
    // No strip gives nullopt, while a strip showing the blank gives " "; the tests below depend on
    // telling the two apart.
    std::optional<std::string> strip() { return stripText(); }
    int popups() const { return eng::recordingAudio()->count(eng::AudioCall::PlayEffect, "audio/popup.mp3"); }
};

TEST_F(Timeline, EachKindIsToldFromTheActorsSide) {
    VBattle::recvMsg[3] = 2;   // the chest
    VBattle::recvMsg[13] = 3;  // 冰心决
    // Each side has its own weapon entry: the player's line names 钢刀, while the rival's 0 leaves
    // the mark empty in the mirrored line.
    BUI::Weapon[0] = 11;       // 钢刀
    BUI::Weapon[1] = 0;
    struct Case {
        bool playerActs;
        int kind, id;
        std::string text;
    };
    // A kind 2 number packs two values, the text below 256 and the status above it: 5 + 256 * 40 =
    // 10245 is text 5 with status 40. Kind 4 tells the same text 5 with no status. The last three
    // rows find no text and give an empty string.
    const Case cases[] = {
        {true, 0, 0, "你手中钢刀一翻，一招「乾坤初定」，刀光自上而下直劈民团团丁的胸口。"},
        {false, 0, 0, "民团团丁手中一翻，一招「乾坤初定」，刀光自上而下直劈你的胸口。"},
        {true, 0, 252, "民团团丁双掌一封，将这一招格了开去。"},
        {false, 0, 252, "你双掌一封，将这一招格了开去。"},
        {true, 1, 43, "你使出「冰心决」，心如寒冰，周身泛起一层淡淡的寒气，护住了全身！"},
        {false, 1, 43, "民团团丁使出「冰心决」，心如寒冰，周身泛起一层淡淡的寒气，护住了全身！"},
        {true, 2, 5 + 256 * 40,
         "结果「砰」的一声，民团团丁被打得踉踉跄跄，险些摔倒！(民团团丁受了几处伤，不过似乎并不碍事)"},
        {false, 2, 5 + 256 * 40,
         "结果「砰」的一声，你被打得踉踉跄跄，险些摔倒！(你受了几处伤，不过似乎并不碍事)"},
        // A status number of 36 or less names no status, but the brackets stay.
        {true, 2, 0 + 256 * 36, "结果只是轻轻碰了民团团丁一下，连皮都没擦破。(民团团丁)"},
        // The failed escape never gets the brackets.
        {true, 2, 36, "你想要逃跑，却被民团团丁一把拦住了去路！"},
        {false, 2, 36 + 256 * 40, "民团团丁想要逃跑，却被你一把拦住了去路！"},
        {true, 3, 0, "你反手握刀纵声长啸，霎时间，天地为之变色，这一刀之势虽然平平，却威力惊人。"},
        {false, 3, 0, "民团团丁反手握刀纵声长啸，霎时间，天地为之变色，这一刀之势虽然平平，却威力惊人。"},
        {true, 4, 5, "结果「砰」的一声，民团团丁被打得踉踉跄跄，险些摔倒！"},
        {false, 4, 5, "结果「砰」的一声，你被打得踉踉跄跄，险些摔倒！"},
        {true, 5, 0, ""},
        {true, 3, 1, ""},
        {true, 0, 9999, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(told(c.playerActs, c.kind, c.id), c.text) << c.kind << " " << c.id;
}

TEST_F(Timeline, MarksWithoutAValueAreEmptiedOrKept) {
    // A body part of -1 and a weapon of 0 both empty their marks and leave the rest of the
    // sentence as it is.
    VBattle::recvMsg[3] = -1;
    VBattle::recvMsg[13] = -1;
    BUI::Weapon[0] = 0;
    EXPECT_EQ(told(true, 0, 0), "你手中一翻，一招「乾坤初定」，刀光自上而下直劈民团团丁的。");
    // Without a special move of the action its "~" stays.
    EXPECT_EQ(told(true, 1, 43), "你使出「~」，心如寒冰，周身泛起一层淡淡的寒气，护住了全身！");
}

TEST_F(Timeline, EntriesFollowOneAnotherAndTheBlankIsSilent) {
    BUI::ShowBottomDialog("第一句", 800);
    BUI::ShowBottomDialog(" ", 600);
    BUI::ShowBottomDialog("", 800);
    // 800 + 600 + 800 ms make 2.2 s. An entry is scheduled under the clock's value before its own
    // length is added, with six decimals, hence the keys for 0, 0.8 and 1.4.
    EXPECT_FLOAT_EQ(BUI::scriptSequeceTime, 2.2f);
    eng::Node* layer = BUI::BattleLayer();
    for (const char* key : {"hideDialog0.000000", "hideDialog0.800000", "hideDialog1.400000"})
        EXPECT_TRUE(layer->isScheduled(key)) << key;

    tk::advance(1.0 / 60);
    EXPECT_EQ(strip(), "第一句");
    EXPECT_EQ(popups(), 1);
    // On top of the battle, see-through, its text from the top.
    eng::Node* top = host->getChildren().back().get();
    EXPECT_EQ(top->getName(), "layer_battlebottomdialog");
    auto* panel = dynamic_cast<eng::ui::Panel*>(tk::find(top, "Panel_container/Panel_bottomdialog"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->backgroundOpacity(), 0);
    auto* text = dynamic_cast<eng::ui::Text*>(tk::find(host.get(), kStripText));
    EXPECT_EQ(text->vAlign(), eng::ui::VAlign::Top);

    // At about 0.82 s the blank has replaced the text without a second popup sound; at about 1.42
    // s the empty entry takes the strip away.
    tk::advance(0.8);
    EXPECT_EQ(strip(), " ");
    EXPECT_EQ(popups(), 1);
    tk::advance(0.6);
    EXPECT_EQ(strip(), std::nullopt);
}

TEST_F(Timeline, AStripTakesEveryTouchAndATapDoesNotCloseIt) {
    BUI::ShowBottomDialog("第一句", 800);
    tk::advance(1.0 / 60);
    // Button_3 lies under the strip's container: the press is swallowed.
    ASSERT_TRUE(tk::tap(tk::find(host.get(), "layer_battle/Panel_container/Button_3")));
    tk::advance(0.1);
    EXPECT_TRUE(BUI::Told.empty());
    EXPECT_EQ(strip(), "第一句");
}

TEST_F(Timeline, NothingIsQueuedOutsideABattle) {
    VBattle::IsBattleNow = 0;
    BUI::ShowBottomDialog("第一句", 800);
    EXPECT_EQ(BUI::scriptSequeceTime, 0.0f);
    EXPECT_FALSE(BUI::BattleLayer()->isScheduled("hideDialog0.000000"));

    // A text due after the battle ended opens no strip.
    VBattle::IsBattleNow = 1;
    BUI::ShowBottomDialog("第一句", 800);
    VBattle::IsBattleNow = 0;
    tk::advance(0.1);
    EXPECT_EQ(strip(), std::nullopt);
}

TEST_F(Timeline, GameTextIsNeverAFormat) {
    BUI::scriptSequeceTime = 1.25f;
    BUI::ShowBottomDialog("%s%n%d", 800);
    // The key comes from the clock, here 1.25, while the text reaches the strip with its percent
    // signs unchanged.
    EXPECT_TRUE(BUI::BattleLayer()->isScheduled("hideDialog1.250000"));
    tk::advance(1.3);
    EXPECT_EQ(strip(), "%s%n%d");
}

TEST_F(Timeline, DrawScriptShowsItsTextFor800ms) {
    VBattle::CurrentPlayer = 0;
    VBattle::recvMsg[13] = 3;
    BUI::DrawScript(5, 0);  // kind 5: no text, the strip goes
    BUI::DrawScript(1, 43);
    // An empty text still takes its full 800 ms, so the second entry is due at 0.8 and the clock
    // ends at 1.6. At 0.5 s no strip is open; at 0.9 s the second text shows.
    EXPECT_FLOAT_EQ(BUI::scriptSequeceTime, 1.6f);
    ASSERT_EQ(BUI::Told.size(), 2u);
    EXPECT_FLOAT_EQ(BUI::Told[1].time, 0.8f);
    tk::advance(0.5);
    EXPECT_EQ(strip(), std::nullopt);
    tk::advance(0.4);
    EXPECT_EQ(strip(), "你使出「冰心决」，心如寒冰，周身泛起一层淡淡的寒气，护住了全身！");
}

}  // namespace

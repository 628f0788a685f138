// One fight told from start to end as the player sees it: buttons pressed by
// touches, time moved in 1/60 s frames, and every change of the strip, the
// bars, the hit burst and the player's figure written down with its time.
//
// Both fighters: life, wound cap and maximum life 200, strength 40, no
// skills (the base fist, move 228 at the scripted first pick: wound 5,
// damage 10), no agility, level or experience. A landing blow of either is
// 40 + 10 = 50 damage and a wound of 5; harm text 7 at the 65 % pick.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "ScriptedDice.h"
#include "data/VPlayer.h"
#include "eng/Clock.h"
#include "eng/Director.h"
#include "eng/skeleton/Armature.h"
#include "eng/ui/LoadingBar.h"

namespace {

using W = BattlePlayer;

constexpr int kYes = 0;   // a percent roll that succeeds, or the first pick
constexpr int kNo = 999;  // a percent roll that fails

class GoldenTimeline : public BattleHostTest {
  protected:
    void SetUp() override {
        BattleHostTest::SetUp();
        VPlayer::Name = "石头";
        VBattle::RivalName = "民团团丁";
        VBattle::RivalPic = 101;
        for (BattlePlayer& p : VBattle::Players) {
            p[W::Life] = p[W::WoundCap] = p[W::MaxLife] = 200;
            p[W::Strength] = 40;
            p[W::MaxForce] = 200;
        }
        VBattle::CurrentPlayer = 0;
        openBattle();
        tk::advance(0.25);
        look();  // the start of the record
    }

    eng::Node* node(const std::string& name) { return screenNode(name); }
    std::string strip() {
        const auto t = stripText();
        return t ? "strip " + *t : "strip -";
    }
    std::string bar(const char* name) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s %.1f", name,
                      static_cast<double>(dynamic_cast<eng::ui::LoadingBar*>(node(name))->percent()));
        return buf;
    }
    std::string hits() {
        eng::Node* burst = node("hits");
        return burst ? "hits " + std::to_string(static_cast<int>(burst->getPositionX())) : "hits -";
    }
    std::string figure() {
        return "figure " + dynamic_cast<eng::Armature*>(node("player_sprite"))->currentAnimation();
    }
    // What the player sees now.
    std::vector<std::string> look() {
        std::vector<std::string> now{strip()};
        if (BUI::BattleLayer()) {
            for (const char* b : {"LoadingBar_playerhp", "LoadingBar_vhp", "LoadingBar_rivalhp",
                                  "LoadingBar_playermp", "LoadingBar_rivalmp"})
                now.push_back(bar(b));
            now.push_back(hits());
            now.push_back(figure());
        }
        return now;
    }
    // Runs frames and writes down each change with its time since the
    // record began, to a tenth of a second.
    void watch(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int f = 0; f < frames; ++f) {
            tk::advance(1.0 / 60);
            note();
        }
    }
    void note() {
        std::vector<std::string> now = look();
        const double t = static_cast<double>(eng::Director::get().now() - recordStart) / 1e6;
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (i < seen.size() && seen[i] == now[i]) continue;
            char at[16];
            std::snprintf(at, sizeof at, "%.1f ", t);
            record.push_back(at + now[i]);
        }
        seen = now;
    }
    bool press(const char* button) { return tk::tap(node(button)); }
    // Opens the trick list and picks its first row, watching; the pick
    // reports once the list has shrunk away.
    void pickFirstTrick() {
        startRecord();
        ASSERT_TRUE(press("Button_1"));
        watch(0.25);
        ASSERT_NE(listRow(0), nullptr);
        EXPECT_EQ(tk::textOf(tk::find(listRow(0), "text")), "冰心决");
        EXPECT_EQ(tk::textOf(tk::find(listRow(1), "text")), "");
        ASSERT_TRUE(tk::tap(listRow(0)));
        for (int i = 0; i < 30 && tk::find(host.get(), "layer_itemlist"); ++i) watch(1.0 / 60);
        ASSERT_EQ(tk::find(host.get(), "layer_itemlist"), nullptr);
    }
    // Times count from the release of the next tap.
    void startRecord() {
        record.clear();
        seen = look();
        recordStart = eng::Director::get().now() + eng::toMicros(2.0 / 60);  // began, then released
    }

    std::vector<std::string> record;
    std::vector<std::string> seen;
    eng::Micros recordStart = 0;
};

TEST_F(GoldenTimeline, AFightFromTheFirstBlowToASuccessfulEscape) {
    ScriptedDice dice;
    // The player's blow: body part 3, both first moves, hit, no parry, no
    // critical, harm text 7. The person's: no special move, body part 5,
    // the same blow.
    dice.Push({3, kYes, kYes, kYes, kNo, kNo, kYes});
    dice.Push({kNo, 5, kYes, kYes, kYes, kNo, kNo, kYes});
    startRecord();
    ASSERT_TRUE(press("Button_3"));
    watch(5.3);
    EXPECT_EQ(dice.Draws(),
              (std::vector<int>{16, 5, 5, 1000, 1000, 1000, 1000, 1000, 16, 5, 5, 1000, 1000, 1000, 1000}));
    // 150 of 200 left: status 9 - 150 / 20 = 2, text 39. The wound cap of
    // the player (195) is drawn with the person's life, as all life bars are.
    EXPECT_EQ(record, (std::vector<std::string>{
                          "0.0 strip 你挥起拳头，照着民团团丁的后心就是一拳。",
                          "0.8 strip 结果打中了民团团丁，民团团丁闷哼了一声。(民团团丁看起来可能受了点轻伤)",
                          "0.8 LoadingBar_vhp 97.5",
                          "0.8 LoadingBar_rivalhp 75.0",
                          "0.8 hits 950",
                          "0.8 figure attack",
                          "1.3 hits -",
                          "1.3 figure rest",
                          "1.6 strip  ",
                          "2.2 strip 民团团丁挥起拳头，照着你的右肩就是一拳。",
                          "3.0 strip 结果打中了你，你闷哼了一声。(你看起来可能受了点轻伤)",
                          "3.0 LoadingBar_playerhp 75.0",
                          "3.0 hits 330",
                          "3.5 hits -",
                          "3.8 strip  ",
                          "4.4 strip -",
                      }));
    // A failed escape (50 %): harm text 36 without brackets; the person
    // misses and the player parries bare-handed.
    dice.Push({kNo});
    dice.Push({kNo, 0, kYes, kYes, kNo, kYes});
    startRecord();
    ASSERT_TRUE(press("Button_6"));
    watch(4.5);
    EXPECT_EQ(record, (std::vector<std::string>{
                          "0.0 strip 你想要逃跑，却被民团团丁一把拦住了去路！",
                          "0.8 strip  ",
                          "1.4 strip 民团团丁挥起拳头，照着你的头部就是一拳。",
                          "2.2 strip 你双掌一封，将这一招格了开去。",
                          "3.0 strip  ",
                          "3.6 strip -",
                      }));

    // A refused special move: 79 inner force for a cost of 80. The message
    // stands 1 s and the turn is not used.
    VBattle::Players[0][W::SkillWord(3)] = 36;
    VBattle::Players[0][W::SkillWord(3) + 1] = 100;
    VBattle::Players[0][W::Force] = 79;
    pickFirstTrick();
    watch(1.2);
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].substr(4), "strip 你的内力不足");
    EXPECT_EQ(record[1].substr(4), "strip -");
    EXPECT_NEAR(std::stod(record[1]) - std::stod(record[0]), 1.0, 0.05);
    EXPECT_EQ(VBattle::CurrentPlayer, 0);
    EXPECT_EQ(VBattle::Players[0][W::Force], 79);

    // The move performed: protection (100 - 90) / 3 + 40 = 43 for 6
    // actions, 80 inner force paid at once (200 -> 120). The person's blow:
    // 50 - 43 - 120 / 10 = -5, counted 1, + 8 = 9, below half its base
    // (20): 20 + 10 = 30, so 150 -> 120 (status 9 - 6 = 3, text 40).
    VBattle::Players[0][W::Force] = 200;
    dice.Push({kNo, 0, kYes, kYes, kYes, kNo, kNo, 10, kYes});
    pickFirstTrick();
    EXPECT_EQ(VBattle::Players[0][W::Force], 120);
    watch(3.9);
    // The person's move has stunned the player for 4 actions.
    VBattle::SetState(0, 4, -1, -1, 99, -1, 4);
    // Against a stunned player every blow lands: 9 again, raised to 20 + 0.
    dice.Push({kNo, 0, kYes, kYes, kNo, kYes, kYes});
    dice.Push({kNo, 0, kYes, kYes, kNo, kYes, kYes});
    watch(10.5);
    // Times from the trick's own text; the inner force it paid shows at once.
    ASSERT_GE(record.size(), 2u);
    EXPECT_EQ(record[1], record[0].substr(0, 4) + "LoadingBar_playermp 60.0");
    record.erase(record.begin() + 1);
    const double t0 = std::stod(record[0]);
    std::vector<std::string> rest;
    for (const std::string& r : record) rest.push_back(r.substr(r.find(' ') + 1));
    EXPECT_EQ(rest, (std::vector<std::string>{
                        "strip 你使出「冰心决」，心如寒冰，周身泛起一层淡淡的寒气，护住了全身！",
                        "strip  ",
                        "strip 民团团丁挥起拳头，照着你的头部就是一拳。",
                        "strip 结果打中了你，你闷哼了一声。(你受了几处伤，不过似乎并不碍事)",
                        "LoadingBar_playerhp 60.0",
                        "LoadingBar_vhp 95.0",
                        "hits 330",
                        "hits -",
                        "strip  ",
                        "strip -",
                        // Stunned: the turn is told and skipped, the person strikes again.
                        "strip 你被制住了，这一回合动弹不得！",
                        "strip  ",
                        "strip 民团团丁挥起拳头，照着你的头部就是一拳。",
                        "strip 结果打中了你，你闷哼了一声。(你受伤不轻，看起来状况并不太好)",
                        "LoadingBar_playerhp 50.0",
                        "LoadingBar_vhp 92.5",
                        "hits 330",
                        "hits -",
                        "strip  ",
                        "strip -",
                        "strip 你被制住了，这一回合动弹不得！",
                        "strip  ",
                        "strip 民团团丁挥起拳头，照着你的头部就是一拳。",
                        "strip 结果打中了你，你闷哼了一声。(你气息粗重，动作开始散乱，看来所受的伤着实不轻)",
                        "LoadingBar_playerhp 40.0",
                        "LoadingBar_vhp 90.0",
                        "hits 330",
                        "hits -",
                        // The protection's sixth action ends with the person's.
                        "strip 你周身的寒气渐渐散去。",
                        "strip  ",
                        "strip -",
                    }));
    // Skips and entries keep their times: 0.8 s a text, 0.6 s the blank,
    // 0.8 s the strip's end, then the stun check.
    const std::vector<double> times{0.0,  0.8,  1.4,  2.2,  2.2,  2.2,  2.2,  2.7,  3.0, 3.6, 4.4,
                                    5.2,  5.8,  6.6,  6.6,  6.6,  6.6,  7.1,  7.4,  8.0, 8.8, 9.6,
                                    10.2, 11.0, 11.0, 11.0, 11.0, 11.5, 11.8, 12.6, 13.2};
    ASSERT_EQ(record.size(), times.size());
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(std::stod(record[i]) - t0, times[i], 0.05) << record[i];

    // The words of both records after all of it.
    const BattlePlayer& me = VBattle::Players[0];
    const BattlePlayer& rival = VBattle::Players[1];
    EXPECT_EQ(me[W::Life], 80);
    EXPECT_EQ(me[W::WoundCap], 180);
    EXPECT_EQ(me[W::Force], 120);
    EXPECT_EQ(me[W::StateWord(4, StateIndex::Actions)], 0);
    EXPECT_EQ(me[W::StateWord(6, StateIndex::Actions)], 0);
    EXPECT_EQ(rival[W::Life], 150);
    EXPECT_EQ(rival[W::WoundCap], 195);
    EXPECT_EQ(VBattle::CurrentPlayer, 0);

    // A successful escape ends the battle at once.
    dice.Push({kYes});
    ASSERT_TRUE(press("Button_6"));
    EXPECT_EQ(BUI::BattleLayer(), nullptr);
    EXPECT_EQ(tk::find(host.get(), "layer_battlebottomdialog"), nullptr);
    EXPECT_EQ(VBattle::IsBattleNow, 0);
    EXPECT_EQ(VBattle::ForceEnd, 1);
    EXPECT_EQ(VBattle::BreakReason, -1);
}

TEST_F(GoldenTimeline, ABlowThatKillsStillDrawsTheReplyWhoseHarmNeverLands) {
    ScriptedDice dice;
    dice.Push({3, kYes, kYes, kYes, kNo, kNo, kYes});
    dice.Push({kNo, 5, kYes, kYes, kYes, kNo, kNo, kYes});
    VBattle::Players[1][W::Life] = 50;
    startRecord();
    ASSERT_TRUE(press("Button_3"));
    // Both actions were drawn at the press: the person's life was still 50.
    EXPECT_EQ(dice.Draws().size(), 15u);
    watch(1.45);
    EXPECT_NE(BUI::BattleLayer(), nullptr);
    watch(0.1);
    // Over 0.7 s after the blow's text (0.8 s); the reply's harm was due at 3.0 s.
    EXPECT_EQ(BUI::BattleLayer(), nullptr);
    EXPECT_EQ(VBattle::Players[1][W::Life], 0);
    watch(3);
    EXPECT_EQ(VBattle::Players[0][W::Life], 200);
    EXPECT_EQ(VPlayer::NowHP, 200);
    EXPECT_NE(tk::find(host.get(), "layer_textpanel"), nullptr);
}

TEST_F(GoldenTimeline, APressWhileTheStunCheckIsPendingDoesNothing) {
    ScriptedDice dice;
    dice.Push({3, kYes, kYes, kYes, kNo, kNo, kYes});
    dice.Push({kNo, 5, kYes, kYes, kYes, kNo, kNo, kYes});
    ASSERT_TRUE(press("Button_3"));
    tk::advance(4.6);  // the strip went at 4.4; the check is due at 5.2
    ASSERT_EQ(tk::find(host.get(), "layer_battlebottomdialog"), nullptr);
    ASSERT_TRUE(BUI::BattleLayer()->isScheduled("playerauto"));
    const std::size_t told = BUI::Told.size();
    const std::size_t draws = dice.Draws().size();
    for (const char* b : {"Button_1", "Button_2", "Button_3", "Button_6"}) ASSERT_TRUE(press(b));
    BUI::onTrickPicked(0);
    BUI::onForceMenuPicked(1);
    BUI::onPullPowerChosen(5);
    EXPECT_EQ(BUI::Told.size(), told);
    EXPECT_EQ(dice.Draws().size(), draws);
    EXPECT_EQ(tk::find(host.get(), "layer_itemlist"), nullptr);
    EXPECT_EQ(VBattle::Players[0][W::PullPower], 0);
    EXPECT_NE(BUI::BattleLayer(), nullptr);
    // Once the check has run the buttons answer again.
    tk::advance(0.7);
    dice.Push({kNo});
    ASSERT_TRUE(press("Button_6"));
    EXPECT_GT(BUI::Told.size(), told);
}

}  // namespace

/*
 * Drives the game's own save, load and quit calls against a running server and checks what was
 * kept. A test creates an account, sets the login, changes the global game state and triggers a
 * save; frames then have to run before a reply reaches its callback, which puts the result code
 * into `reports`. To show that a value came from the server, the tests reset the game state before
 * loading, or read the stored record directly. Results left in `reports` must be cleared before
 * the next wait on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LiveServerTest.h"
#include "SaveTestKit.h"
#include "battle/BUI.h"
#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/V.h"
#include "eng/Scene.h"
#include "eng/net/FormEncoding.h"
#include "eng/net/Http.h"
#include "eng/storage/DeviceStorage.h"
#include "save/SaveRecordReader.h"
#include "save/ServerRequests.h"
#include "ui/VUI.h"

using eng::storage::DeviceStorage;

namespace {

// Both strings hold characters with a meaning in form bodies (&, = and %), so a value sent
// unescaped would be split or decoded wrongly. The calls to read() below therefore encode them
// first.
const std::string kAccount = "侠客&1";
const std::string kPassword = "p&w=1%";

// The game against the real vorna-server on a free loopback port.
class EndToEnd : public LiveServerTest {
  protected:
    // pointAtServer() reads the port from server_, so it must follow the base SetUp.
    void SetUp() override {
        LiveServerTest::SetUp();
        tk::startEngine();
        ResetGameState();
        pointAtServer();
    }
    void TearDown() override {
        ResetGameState();
        tk::stopEngine();
        LiveServerTest::TearDown();
    }

    // For requests that may bring no report: it waits on the transport instead of on `reports`.
    // The request must already be in flight, because with none the condition holds at once and
    // just one frame runs.
    bool runUntilAnswered() {
        const bool answered = runUntil([] { return eng::net::Http::transport().inFlight() == 0; });
        tk::runFrame();
        return answered;
    }

    // A fatal assertion here returns from this helper alone, so the calling test continues. A
    // state left at -1 means no reply came; -2 means a reply without an integer state.
    void createAccount() {
        int state = -1;
        eng::net::Http::send(ServerRequest::Make(ServerRequest::CreatePath,
                                                 ServerRequest::CreateAccountBody(kAccount, kPassword),
                                                 ServerRequest::CreateTag),
                             [&state](const eng::net::HttpResponse& r) {
                                 state = eng::JsonDocument::parse(r.body).integer("state").value_or(-2);
                             });
        ASSERT_TRUE(runUntilAnswered());
        ASSERT_EQ(state, 0);
    }

    // Sets the login on the game's side only; a wrong password shows up when the next request is
    // answered.
    void logIn(const std::string& password) {
        V::GameID = V::AccountPrefix(kAccount, password);
        DeviceStorage::secrets().set("id", V::GameID);
    }

    std::vector<int> reports;
    ResultCallback record = [this](int r) { reports.push_back(r); };
};

TEST_F(EndToEnd, ASavedGameComesBackWholeAfterARestart) {
    createAccount();
    logIn(kPassword);
    playSomeGame();
    V::SetSaves(record);
    ASSERT_TRUE(runUntil([this] { return !reports.empty(); }));
    ASSERT_EQ(reports, (std::vector<int>{0}));
    const auto saved = savedState();
    const std::string name = VPlayer::Name;

    restart();
    ResetGameState();
    pointAtServer();
    logIn(kPassword);
    // Without this the 0 from the save would satisfy the wait below before the load had answered.
    reports.clear();
    V::LoadAllDatas(record);
    ASSERT_TRUE(runUntil([this] { return !reports.empty(); }));
    EXPECT_EQ(reports, (std::vector<int>{0}));
    EXPECT_EQ(savedState(), saved);
    EXPECT_EQ(VPlayer::Name, name);
    EXPECT_EQ(V::Version, 1);
    EXPECT_EQ(DeviceStorage::secrets().get("id"), V::GameID);
}

TEST_F(EndToEnd, AWrongPasswordIsRefusedAndLosesNothing) {
    createAccount();
    logIn(kPassword);
    playSomeGame();
    V::SetSaves(record);
    ASSERT_TRUE(runUntil([this] { return !reports.empty(); }));
    const auto saved = savedState();

    ResetGameState();
    pointAtServer();
    logIn("wrong");
    reports.clear();
    V::LoadAllDatas(record);
    ASSERT_TRUE(runUntilAnswered());
    // A save is tried after the refused load as well; the version still at 1 below shows that it
    // replaced nothing.
    V::SetSaves(record);
    ASSERT_TRUE(runUntilAnswered());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(DeviceStorage::secrets().get("id"), "");  // state 2: log in again
    EXPECT_EQ(VPlayer::Name, "风骚员外");

    const Answer kept = read(eng::net::formEncode(kAccount), eng::net::formEncode(kPassword));
    ASSERT_EQ(kept.state(), 0);
    EXPECT_EQ(kept.json.integer("version"), 1);
    ASSERT_EQ(LoadSaveRecord(kept.json.text("record").value_or("")), RecordLoad::Applied);
    EXPECT_EQ(savedState(), saved);
}

// Quitting from the function menu after a long time unsaved: from a
// counter of 365 the game asks to save first; a save the server keeps ends
// the game, and declining, or a counter of 360, ends it with nothing sent.
TEST_F(EndToEnd, QuittingAfterALongTimeUnsavedSavesFirstOnlyWhenAsked) {
    createAccount();
    logIn(kPassword);
    V::SetSaves(record);
    ASSERT_TRUE(runUntil([this] { return !reports.empty(); }));
    struct Case {
        int counter;
        const char* secondAnswer;  // null: no second question
        bool saved;
    };
    const Case cases[] = {
        {360, nullptr, false}, {365, "Button_cancel", false}, {365, "Button_confirm", true}};
    // Counts the saves the server has kept: 1 from the save above, still 1 after the first two
    // cases, 2 after the confirmed one.
    int version = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.secondAnswer ? c.secondAnswer : "at once") + " at " +
                     std::to_string(c.counter));
        // A fresh engine for each quit, with a pop-up host as the map's.
        tk::stopEngine();
        tk::startEngine();
        eng::net::Http::setTransport(nullptr);
        const eng::Ptr<eng::Layer> host = openHostScene();
        // Gives 1360, 1365 and 1366, so no two cases share an amount and the stored money tells
        // whether this case's state was saved.
        VPlayer::Money = 1000 + c.counter + (c.saved ? 1 : 0);
        VCore::RamStory[RamWord::SaveCounter] = c.counter;

        VUI::onFunctionMenuPicked(4);
        const std::string buttons = "layer_infobox/Panel_container/Panel_infobox/";
        tk::advance(0.2);
        tk::tap(tk::find(host.get(), buttons + "Button_confirm"));
        if (c.secondAnswer) {
            tk::advance(0.3);
            tk::tap(tk::find(host.get(), buttons + c.secondAnswer));
        }
        EXPECT_TRUE(runUntil([] { return eng::Director::get().isEnding(); }));
        EXPECT_EQ(VCore::RamStory[RamWord::SaveCounter], c.counter) << "only the menu's own save resets it";
        MapScene::Instance = nullptr;

        // Taken before the load below, which overwrites VPlayer::Money with the stored amount.
        const int money = VPlayer::Money;
        const Answer kept = read(eng::net::formEncode(kAccount), eng::net::formEncode(kPassword));
        ASSERT_EQ(kept.state(), 0);
        version += c.saved ? 1 : 0;
        EXPECT_EQ(kept.json.integer("version"), version);
        ASSERT_EQ(LoadSaveRecord(kept.json.text("record").value_or("")), RecordLoad::Applied);
        EXPECT_EQ(VPlayer::Money == money, c.saved);
    }
}

// A lost fight saves the death penalty with the life and force from before
// the fight, tells the eleven pages and ends the game; the next launch
// starts from that save.
TEST_F(EndToEnd, ALostFightIsSavedWithTheLifeFromBeforeItAndEndsTheGame) {
    createAccount();
    logIn(kPassword);
    const eng::Ptr<eng::Layer> host = openHostScene();
    VPlayer::NowHP = VPlayer::ValueHP = VPlayer::MaxHP = 150;
    VPlayer::Exp = 5000;
    VPlayer::Skills[0] = {1, 4, 0, 0, 0};
    VBattle::RivalNPC = 40;
    VBattle::IsBattleNow = 1;
    BUI::DrawBaseScreen(false);
    // Life 0 makes this a lost fight. The wound cap of 60 differs from the ValueHP of 150, so the
    // load at the end shows which one was saved.
    VBattle::Players[0][BattlePlayer::Life] = 0;
    VBattle::Players[0][BattlePlayer::WoundCap] = 60;
    BUI::EndBattle();
    EXPECT_EQ(VPlayer::NowHP, 0) << "written back after the save was built";

    ASSERT_TRUE(runUntil([&host] { return tk::find(host.get(), "layer_inversedialog") != nullptr; }));
    // Eleven taps for pages 112 to 122: the game must still be running before each tap and be
    // ending after the last.
    for (int page = 112; page <= 122; ++page) {
        EXPECT_FALSE(eng::Director::get().isEnding()) << page;
        tk::tapAt({400, 300});
        tk::advance(1.0 / 30);
    }
    EXPECT_TRUE(eng::Director::get().isEnding());

    MapScene::Instance = nullptr;
    tk::stopEngine();
    tk::startEngine();
    ResetGameState();
    pointAtServer();
    logIn(kPassword);
    V::LoadAllDatas(record);
    ASSERT_TRUE(runUntil([this] { return !reports.empty(); }));
    EXPECT_EQ(VPlayer::NowHP, 150);
    EXPECT_EQ(VPlayer::ValueHP, 150);
    // The penalty as saved: 5000 less 100 here, and the skill down from level 4 to 3.
    EXPECT_EQ(VPlayer::Exp, 4900);
    EXPECT_EQ(VPlayer::Skills[0].level, 3);
}

}  // namespace

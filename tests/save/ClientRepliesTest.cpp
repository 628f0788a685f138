/*
 * Plays the client's save and read requests against a scripted server and checks what each reply
 * does to the game state, the stored login, the loading overlay, the bottom strip and the caller's
 * callback. Requests go out through V; a test answers the waiting one and runs frames so that the
 * handler and its queued screen work take effect. Records are made from the game's own state,
 * which is then reset so that a load has something to restore. A later group covers loads that
 * first have to forge an ordered weapon, which takes a second save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SaveTestKit.h"
#include "ScriptedServer.h"
#include "data/V.h"
#include "data/VCore.h"
#include "data/VGoodsData.h"
#include "data/VPlayer.h"
#include "eng/Assets.h"
#include "eng/net/Http.h"
#include "eng/net/ScriptedHttpTransport.h"
#include "eng/storage/DeviceStorage.h"
#include "save/SaveRecordText.h"
#include "save/SaveRecordWriter.h"

using eng::net::ScriptedReply;
using eng::storage::DeviceStorage;

namespace {

// The login as the start of a form body. The closing & lets the next field follow directly.
constexpr const char* kPrefix = "account=a&password=b&";

// The client against a scripted server, with a stored login.
class ClientTest : public ScriptedServerTest<SaveTest> {
  protected:
    void SetUp() override {
        ScriptedServerTest::SetUp();
        // The login exists twice: this copy goes into request bodies, and the stored one is what
        // some read replies erase.
        V::GameID = kPrefix;
        DeviceStorage::secrets().set("id", kPrefix);
    }

    // Answers the request in flight and lets the queued screen work run.
    void answer(const ScriptedReply& reply) {
        // Fails when no request is waiting. The assertion leaves this helper alone, not the
        // calling test, and the frames are then not run.
        ASSERT_TRUE(server->reply(reply));
        // The first frame delivers the reply; the second covers work left over for the next frame.
        tk::runFrame();
        tk::runFrame();
    }

    ResultCallback recordInto(std::vector<int>& reports) {
        // Holds a reference, so the vector has to outlive the callback's use. V keeps the last
        // callback after a reply, so a later save without one of its own can still report here.
        return [&reports](int r) { reports.push_back(r); };
    }

    std::string storedId() { return DeviceStorage::secrets().get("id"); }

    bool overlayShown() const { return MapScene::Instance->getChildByName("layer_loading") != nullptr; }
    // The texts of the bottom strips shown, oldest first; they are taken
    // away, as taps would, so the next case starts clear.
    std::vector<std::string> takeStrips() {
        std::vector<std::string> texts;
        // Looked up afresh each time, as several strips can share the name. The loop ends because
        // each pass removes the strip it read.
        while (eng::Node* strip = MapScene::Instance->getChildByName("layer_bottomdialog")) {
            texts.push_back(
                tk::textOf(tk::find(strip, "Panel_container/Panel_bottomdialog/Text_dialog")).value_or("?"));
            strip->removeFromParent();
        }
        return texts;
    }
    // What a case shows in the bottom strip: nothing, or its one message.
    static std::vector<std::string> strips(const char* message) {
        return message ? std::vector<std::string>{message} : std::vector<std::string>{};
    }
};

// A record the server might hold: the saved state of a game in progress.
std::string goodRecord() {
    playSomeGame();
    const std::string text = SaveRecordText(BuildSaveRecord());
    // After the reset, values from the played game can reappear only by way of the record.
    ResetGameState();
    return text;
}

std::string readReply(int state, const std::string& record, int version = 7) {
    // The record is pasted in without JSON escaping, so it must contain no quotes or backslashes.
    return "{\"state\":" + std::to_string(state) +
           ",\"message\":\"m\",\"version\":" + std::to_string(version) + ",\"record\":\"" + record + "\"}";
}

struct ReplyCase {
    const char* what;
    ScriptedReply reply;
    const char* message;  // shown in the bottom strip; null for none
};

constexpr const char* kNetworkFailed = "网络连接失败";
constexpr const char* kRecordBroken = "存档异常,请联系管理员";

// Replies that are no proper answer, the same for both requests.
const ReplyCase kImproperReplies[] = {
    {"no response", ScriptedReply::noResponse(), kNetworkFailed},
    {"status 500", ScriptedReply::withStatus(500, "{\"state\":0,\"message\":\"m\"}"), kNetworkFailed},
    {"not JSON", ScriptedReply::ok("<html>"), nullptr},
    {"array", ScriptedReply::ok("[0,\"m\"]"), nullptr},
    {"no message", ScriptedReply::ok("{\"state\":0}"), nullptr},
    {"state as text", ScriptedReply::ok("{\"state\":\"0\",\"message\":\"m\"}"), nullptr},
};

TEST_F(ClientTest, SaveSendsThePrefixVersionAndRecord) {
    V::Version = 3;
    // An empty callback is allowed. The request reaches the transport inside this call, before a
    // frame runs.
    V::SetSaves({});
    ASSERT_EQ(server->requests().size(), 1u);
    const auto& request = server->requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "http://127.0.0.1:8765/user/save");
    EXPECT_EQ(request.tag, "POST save");
    // Built after the send from state that has not changed, so it gives the same text that went
    // out.
    const std::string record = SaveRecordText(BuildSaveRecord());
    EXPECT_EQ(request.body, std::string(kPrefix) + "version=3&record=" + record);

    // Without a login the body starts at the version. The server address is read at each send, so
    // the change applies to the very next request.
    V::GameID.clear();
    V::GameServer = "http://127.0.0.1:9";
    V::SetSaves({});
    EXPECT_EQ(server->requests()[1].body, "version=3&record=" + record);
    EXPECT_EQ(server->requests()[1].url, "http://127.0.0.1:9/user/save");
}

TEST_F(ClientTest, ReadSendsThePrefix) {
    V::LoadAllDatas({});
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].url, "http://127.0.0.1:8765/user/read");
    EXPECT_EQ(server->requests()[0].tag, "POST read");
    EXPECT_EQ(server->requests()[0].body, kPrefix);
}

TEST_F(ClientTest, TheLoginPrefixEncodesAccountAndPassword) {
    // The values are encoded before they are joined: the & in the password becomes %26 and cannot
    // end the field early.
    EXPECT_EQ(V::AccountPrefix("侠", "p&w=1"), "account=%E4%BE%A0&password=p%26w%3D1&");
    EXPECT_EQ(V::AccountPrefix("hero", "secret"), "account=hero&password=secret&");
}

TEST_F(ClientTest, SaveRepliesThatAreNoSuccessReportNothing) {
    std::vector<ReplyCase> cases(std::begin(kImproperReplies), std::end(kImproperReplies));
    cases.push_back({"state 1", ScriptedReply::ok("{\"state\":1,\"message\":\"no\"}"), "no"});
    for (const ReplyCase& c : cases) {
        std::vector<int> reports;
        V::SetSaves(recordInto(reports));
        // The overlay is up as soon as the request is sent, and each reply, even an improper one,
        // has to take it down.
        EXPECT_TRUE(overlayShown()) << c.what;
        answer(c.reply);
        EXPECT_FALSE(overlayShown()) << c.what;
        EXPECT_EQ(takeStrips(), strips(c.message)) << c.what;
        EXPECT_TRUE(reports.empty()) << c.what;
        // The version rises with a successful save alone, so a failed one leaves it where it was.
        EXPECT_EQ(V::Version, 0) << c.what;
        EXPECT_EQ(storedId(), kPrefix) << c.what;
    }
}

TEST_F(ClientTest, SavedReplyRaisesTheVersionAndReports0) {
    std::vector<int> reports;
    V::Version = 4;
    V::SetSaves(recordInto(reports));
    EXPECT_EQ(tk::textOf(tk::find(MapScene::Instance, "layer_loading/Panel_container/Text_title")),
              "正在保存...");
    // With state 0 the message has to be present, but its type does not matter: this empty array
    // passes, while the reply without a message in the table above counts as improper.
    answer(ScriptedReply::ok("{\"state\":0,\"message\":[]}"));
    EXPECT_EQ(reports, (std::vector<int>{0}));
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(takeStrips().empty());
    EXPECT_EQ(V::Version, 5);
    // The callback stays for a later save that brings none.
    V::SetSaves({});
    answer(ScriptedReply::ok("{\"state\":0,\"message\":\"ok\"}"));
    EXPECT_EQ(reports, (std::vector<int>{0, 0}));
}

TEST_F(ClientTest, ReadRepliesThatAreNoSuccessReportNothingAndKeepTheLogin) {
    std::vector<ReplyCase> cases(std::begin(kImproperReplies), std::end(kImproperReplies));
    cases.push_back({"state 1", ScriptedReply::ok("{\"state\":1,\"message\":\"busy\"}"), "busy"});
    // State 1 normally shows its message in the strip. One that is not a text is dropped, and the
    // strip stays away.
    cases.push_back(
        {"state 1, message not a text", ScriptedReply::ok("{\"state\":1,\"message\":5}"), nullptr});
    for (const ReplyCase& c : cases) {
        std::vector<int> reports;
        V::LoadAllDatas(recordInto(reports));
        EXPECT_TRUE(overlayShown()) << c.what;
        answer(c.reply);
        EXPECT_FALSE(overlayShown()) << c.what;
        EXPECT_EQ(takeStrips(), strips(c.message)) << c.what;
        EXPECT_TRUE(reports.empty()) << c.what;
        EXPECT_EQ(storedId(), kPrefix) << c.what;
        // This is the name the player has before a record is applied, so it shows that the reply
        // changed nothing.
        EXPECT_EQ(VPlayer::Name, "风骚员外") << c.what;
    }
}

TEST_F(ClientTest, ReadRepliesThatForgetTheLogin) {
    std::string shortRecord = goodRecord();
    // Drops the last value. The record ends in a comma, so the search starts just before that one
    // and finds the comma ahead of the last value; the cut comes right after it. "1,2,3," has size
    // 6, the search from index 4 finds index 3, and "1,2," remains.
    shortRecord.resize(shortRecord.rfind(',', shortRecord.size() - 2) + 1);  // 349 values
    const ReplyCase cases[] = {
        {"state 2", ScriptedReply::ok("{\"state\":2,\"message\":\"who?\"}"), "who?"},
        {"empty record", ScriptedReply::ok(readReply(0, "")), kRecordBroken},
        {"no record", ScriptedReply::ok("{\"state\":0,\"message\":\"m\"}"), kRecordBroken},
        {"short record", ScriptedReply::ok(readReply(0, shortRecord)), kRecordBroken},
    };
    for (const ReplyCase& c : cases) {
        // The replies here erase the stored login, so a case cannot build on what the one before
        // it left.
        restart();
        std::vector<int> reports;
        V::LoadAllDatas(recordInto(reports));
        answer(c.reply);
        EXPECT_FALSE(overlayShown()) << c.what;
        EXPECT_EQ(takeStrips(), strips(c.message)) << c.what;
        EXPECT_TRUE(reports.empty()) << c.what;
        EXPECT_EQ(storedId(), "") << c.what;
        EXPECT_EQ(VPlayer::Name, "风骚员外") << c.what;
    }
}

TEST_F(ClientTest, ReadOfAGoodRecordAppliesItAndReports0) {
    const std::string record = goodRecord();
    std::vector<int> reports;
    V::LoadAllDatas(recordInto(reports));
    EXPECT_EQ(tk::textOf(tk::find(MapScene::Instance, "layer_loading/Panel_container/Text_title")),
              "正在登录...");
    answer(ScriptedReply::ok(readReply(0, record, 7)));
    EXPECT_EQ(reports, (std::vector<int>{0}));
    // The map scene the load callback opens replaces the host and the overlay with it.
    EXPECT_TRUE(overlayShown());
    EXPECT_TRUE(takeStrips().empty());
    // Taken from the reply, not counted up as after a save.
    EXPECT_EQ(V::Version, 7);
    EXPECT_EQ(VPlayer::Name, "霜");
    EXPECT_EQ(VPlayer::UsedGoods[15], 17);
    EXPECT_EQ(storedId(), kPrefix);
    EXPECT_EQ(server->requests().size(), 1u);  // nothing to forge, no save
}

TEST_F(ClientTest, ReadOfARecordWithAForgedWeaponBuildsItAtOnce) {
    // Slot 9 at 1 is what a finished forging leaves behind, so this load builds the weapon without
    // another save or a success box.
    VCore::SaveStory[5] = 6;
    VCore::SaveStory[7] = 3;
    VCore::SaveStory[8] = 1025;
    VCore::SaveStory[9] = 1;
    const std::string record = SaveRecordText(BuildSaveRecord());
    ResetGameState();
    std::vector<int> reports;
    V::LoadAllDatas(recordInto(reports));
    answer(ScriptedReply::ok(readReply(0, record)));
    EXPECT_EQ(reports, (std::vector<int>{0}));
    EXPECT_EQ(VGoodsData::GoodsName[77], "狼牙地宇");
    // Goods 77 is the forged weapon. HavaGoods gives -1 when the player does not hold it.
    EXPECT_NE(VPlayer::HavaGoods(77, 1), -1);
}

TEST_F(ClientTest, ATamperedRecordEndsTheGameAndNothingMoreHappens) {
    VCore::SaveStory[4] = 1;  // a weapon ordered: a finished load would forge and save
    std::string record = SaveRecordText(BuildSaveRecord());
    ResetGameState();
    V::GameID = kPrefix;
    // The digit goes into the second value, so the number of values stays right and the sum alone
    // gives the change away.
    record.insert(record.find(',') + 1, "1");  // 1280 becomes 11280: the sum fails
    std::vector<int> reports;
    V::LoadAllDatas(recordInto(reports));
    answer(ScriptedReply::ok(readReply(0, record)));
    EXPECT_TRUE(director().isEnding());
    EXPECT_TRUE(reports.empty());
    // A second request would be the forging save. The record orders a weapon, yet slot 4 is 0
    // below, and unlike a broken record this one leaves the stored login in place.
    EXPECT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(VCore::SaveStory[4], 0);
    EXPECT_EQ(storedId(), kPrefix);
}

// A weapon ordered before the last save is forged at load and saved at once.
// The forging step's success box is the real info box.
class ForgingLoadTest : public ClientTest {
  protected:
    void SetUp() override {
        ClientTest::SetUp();
        // The success box is built from real asset files, so the root has to point at them before
        // a load is answered.
        eng::Assets::setRoot(VORNA_ASSET_DIR);
    }
    void loadOrderedWeapon() {
        // Slot 4 at 1 is the order. The 9 in slot 5 turns up later as GoodsProperty[77][1].
        VCore::SaveStory[4] = 1;
        VCore::SaveStory[5] = 9;
        const std::string record = SaveRecordText(BuildSaveRecord());
        ResetGameState();
        V::GameID = kPrefix;
        V::LoadAllDatas(recordInto(reports));
        // The version 2 in this reply is adopted before the forging save goes out, which is why
        // that save sends version=2. Both happen within this call.
        answer(ScriptedReply::ok(readReply(0, record, 2)));
    }
    // A member, because the callback is still used after loadOrderedWeapon has returned.
    std::vector<int> reports;
};

TEST_F(ForgingLoadTest, TheForgingSaveMustSucceedBeforeTheLoadEnds) {
    loadOrderedWeapon();
    ASSERT_EQ(server->requests().size(), 2u);
    EXPECT_EQ(server->requests()[1].tag, "POST save");
    EXPECT_NE(server->requests()[1].body.find("version=2&record="), std::string::npos);
    // The order is already marked as done while the save is under way, but the weapon is not built
    // until that save succeeds. Here it fails, so goods 77 stays missing and the load does not
    // report.
    EXPECT_EQ(VCore::SaveStory[4], 0);
    EXPECT_EQ(VCore::SaveStory[9], 1);
    answer(ScriptedReply::noResponse());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(VPlayer::HavaGoods(77, 1), -1);
}

TEST_F(ForgingLoadTest, ClosingTheSuccessBoxBuildsTheWeaponAndEndsTheLoad) {
    loadOrderedWeapon();
    answer(ScriptedReply::ok("{\"state\":0,\"message\":\"ok\"}"));
    EXPECT_TRUE(reports.empty()) << "the box is still open";
    V::applyForgedWeapon(5);  // the box's confirm
    // Confirming builds the weapon and reports inside the call, without waiting for a frame.
    EXPECT_EQ(reports, (std::vector<int>{0}));
    EXPECT_NE(VPlayer::HavaGoods(77, 1), -1);
    EXPECT_EQ(VGoodsData::GoodsProperty[77][1], 9);
    // A frame can end the load too, as the next test shows, so one is run to see that it does not
    // report again.
    tk::runFrame();
    EXPECT_EQ(reports.size(), 1u) << "reported once";
}

TEST_F(ForgingLoadTest, TappingTheSuccessBoxAwayAlsoEndsTheLoad) {
    loadOrderedWeapon();
    answer(ScriptedReply::ok("{\"state\":0,\"message\":\"ok\"}"));
    ASSERT_NE(MapScene::Instance->getChildByName("layer_infobox"), nullptr);
    tk::advance(0.2);       // unfolded
    tk::tapAt({100, 650});  // beside the box: it folds away without a report
    tk::advance(0.2);
    EXPECT_EQ(MapScene::Instance->getChildByName("layer_infobox"), nullptr);
    // The box is gone, but the load has not noticed yet; it takes one more frame to build the
    // weapon and report.
    EXPECT_TRUE(reports.empty());
    tk::runFrame();
    EXPECT_EQ(reports, (std::vector<int>{0}));
    EXPECT_NE(VPlayer::HavaGoods(77, 1), -1);
}

TEST_F(ClientTest, PlayerSavesWaitForFiveMinutes) {
    std::vector<int> reports;
    // SaveGame looks at this counter: at 295 it reports -1 and sends nothing, at 300 the request
    // goes out.
    VCore::RamStory[30] = 295;
    V::SaveGame(recordInto(reports));
    EXPECT_EQ(reports, (std::vector<int>{-1}));
    EXPECT_TRUE(server->requests().empty());

    VCore::RamStory[30] = 300;
    // The empty callback leaves the earlier one in place, although that call was turned away, so
    // the 0 lands in the same vector.
    V::SaveGame({});
    ASSERT_EQ(server->requests().size(), 1u);
    answer(ScriptedReply::ok("{\"state\":0,\"message\":\"ok\"}"));
    EXPECT_EQ(reports, (std::vector<int>{-1, 0}));
    // Goes back to 0 once the save has succeeded; the next test shows that a failed one leaves it.
    EXPECT_EQ(VCore::RamStory[30], 0);
}

TEST_F(ClientTest, FailedOrOtherSavesLeaveTheCounter) {
    std::vector<int> reports;
    VCore::RamStory[30] = 400;
    V::SaveGame(recordInto(reports));
    answer(ScriptedReply::ok("{\"state\":1,\"message\":\"no\"}"));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(VCore::RamStory[30], 400);
    // A save made directly through SetSaves leaves the counter even when it succeeds. It also
    // shows that the failed SaveGame before it left no reset waiting for the next good reply.
    V::SetSaves([](int) {});
    answer(ScriptedReply::ok("{\"state\":0,\"message\":\"ok\"}"));
    EXPECT_EQ(VCore::RamStory[30], 400);
}

TEST_F(ClientTest, TheLoginIsReadOnlyFromProtectedStorage) {
    DeviceStorage::secrets().erase("id");
    DeviceStorage::plain().set("id", kPrefix);  // left by an older install
    // Reading first moves the old plain copy into the secrets, then answers from there, so the
    // plain one is gone afterwards.
    EXPECT_EQ(V::ReadStoredGameID(), kPrefix);
    EXPECT_FALSE(DeviceStorage::plain().contains("id"));
    V::ClearStoredGameID();
    EXPECT_EQ(V::ReadStoredGameID(), "");
    V::GameID = "account=x&password=y&";
    // Writes V::GameID, which contains the password, to the secrets, and the bare account name to
    // the plain store.
    V::StoreAccountKeys("x");
    EXPECT_EQ(DeviceStorage::secrets().get("id"), "account=x&password=y&");
    EXPECT_EQ(DeviceStorage::plain().get("account"), "x");
    EXPECT_FALSE(DeviceStorage::plain().contains("id"));
}

}  // namespace

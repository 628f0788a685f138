// The enter button on a device with a stored login: the saved game loads
// and map 0 opens; a load that fails leaves the title usable.
#include <gtest/gtest.h>

#include <string>

#include "../save/SaveTestKit.h"
#include "TitleTestKit.h"
#include "data/V.h"
#include "save/SaveRecordText.h"
#include "save/SaveRecordWriter.h"

using eng::net::ScriptedReply;

namespace {

// Already in the form of a request body: the read sends exactly this text and nothing more.
constexpr const char* kId = "account=a&password=b&";

// Version 4 differs from the 0 of a new game, so finding it in V::Version shows that it was taken
// from the reply.
std::string readReply(int state, const std::string& record) {
    return "{\"state\":" + std::to_string(state) + ",\"message\":\"m\",\"version\":4,\"record\":\"" + record +
           "\"}";
}

// Plays, writes the record and then resets the game, so that a value like Exp 123456 can come back
// only through the load under test.
std::string savedGame() {
    playSomeGame();
    const std::string text = SaveRecordText(BuildSaveRecord());
    ResetGameState();
    return text;
}

class StoredLoginTest : public TitleTest {
  protected:
    // The login must be stored before a test presses enter, as the press decides between loading
    // and the first run.
    void SetUp() override {
        TitleTest::SetUp();
        secrets().set("id", kId);
        plain().set("account", "a");
    }
};

TEST_F(StoredLoginTest, ASavedGameLoadsAndFadesToMapZero) {
    const std::string record = savedGame();
    pressEnter();
    EXPECT_EQ(VUI::LoginAccount, "a");
    EXPECT_EQ(V::GameID, kId);
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].tag, "POST read");
    EXPECT_EQ(server->requests()[0].body, kId);
    EXPECT_EQ(enter()->getOpacity(), 180);
    // The button is back at its normal size but stays dimmed while the load runs.
    EXPECT_FLOAT_EQ(enter()->getScaleX(), 1);
    EXPECT_EQ(layer(StartPage::kIntroLayer), nullptr) << "nothing of the first run";
    answer(ScriptedReply::ok(readReply(0, record)));
    EXPECT_EQ(VPlayer::Exp, 123456);
    EXPECT_EQ(V::Version, 4);
    ASSERT_TRUE(mapShown());
    // 0.58 s and then 0.61 s lie on either side of the fade's 0.6 s end.
    tk::advance(0.58);
    EXPECT_TRUE(director().isFading()) << "a 0.6 s fade";
    tk::advance(0.03);
    EXPECT_FALSE(director().isFading());
    EXPECT_EQ(MapScene::CurrentMapID, 0);
    EXPECT_EQ(MapScene::Current()->scroll(), 0) << "the near end";
    EXPECT_EQ(MapScene::Current()->facing(), MapScene::kFacingRight);
}

// After each failure the overlay is gone, the strip says why (a reply of no
// known form says nothing), and once it is tapped away the enter button
// works again: a second load, or the first run where the stored login was
// cleared.
TEST_F(StoredLoginTest, FailedLoadsLeaveTheTitleUsable) {
    std::string shortRecord = savedGame();
    // Searching from size() - 2 skips the closing comma and finds the one before the last value,
    // which is kept. "1,2,3," has 6 characters: the comma found is at 3, and cutting to 4 leaves
    // "1,2,".
    shortRecord.resize(shortRecord.rfind(',', shortRecord.size() - 2) + 1);  // 349 values
    struct Case {
        const char* what;
        ScriptedReply reply;
        const char* message;
        // Whether the stored login is dropped. A refused login or a record that can't be used
        // clears it; a missing or unreadable reply keeps it, so the next press can try again.
        bool idCleared;
    } cases[] = {
        {"no reply", ScriptedReply::noResponse(), "网络连接失败", false},
        {"state 2", ScriptedReply::ok("{\"state\":2,\"message\":\"账号或密码错误\"}"), "账号或密码错误",
         true},
        {"empty record", ScriptedReply::ok(readReply(0, "")), "存档异常,请联系管理员", true},
        {"349 values", ScriptedReply::ok(readReply(0, shortRecord)), "存档异常,请联系管理员", true},
        {"not JSON", ScriptedReply::ok("<html>"), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        // Also stores the login again, which the round before may have cleared.
        SetUp();
        pressEnter();
        EXPECT_NE(layer("layer_loading"), nullptr);
        answer(c.reply);
        EXPECT_EQ(layer("layer_loading"), nullptr);
        EXPECT_EQ(takeStrip(), c.message);
        EXPECT_EQ(secrets().get("id"), c.idCleared ? "" : kId);
        EXPECT_FALSE(mapShown());

        pressEnter();
        if (c.idCleared) {
            EXPECT_NE(layer(StartPage::kIntroLayer), nullptr);
            // Still only the failed read: the first run opens its intro without asking the server.
            EXPECT_EQ(server->requests().size(), 1u);
        } else {
            EXPECT_EQ(server->requests().size(), 2u);
            EXPECT_NE(layer("layer_loading"), nullptr);
        }
    }
}

TEST_F(StoredLoginTest, AnOlderInstallsPlainIdMovesToProtectedStorage) {
    // SetUp has put a login into the protected storage; without removing it the old plain one
    // would not be the only one.
    secrets().erase("id");
    plain().set("id", "account=old&password=pw&");
    pressEnter();
    ASSERT_EQ(server->requests().size(), 1u);
    // The old login already serves this very press, and the plain copy is gone by the time the
    // request is out.
    EXPECT_EQ(server->requests()[0].body, "account=old&password=pw&");
    EXPECT_FALSE(plain().contains("id"));
    EXPECT_EQ(secrets().get("id"), "account=old&password=pw&");
}

}  // namespace

// The first run on a device without a stored login, against a scripted
// game server: registration, account creation, role, points, first save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../save/SaveTestKit.h"
#include "TitleTestKit.h"
#include "data/V.h"
#include "data/VCore.h"
#include "data/VLevel.h"
#include "data/VPlayer.h"
#include "eng/ui/PageView.h"
#include "eng/ui/TextField.h"
#include "save/SaveRecordText.h"
#include "save/SaveRecordWriter.h"

using eng::net::ScriptedReply;

namespace {

// The success reply to a registration. CreationReplies also sends this same text under status 500,
// where it must count as a lost connection: a good body does not make up for a bad status.
const char* const kCreated = "{\"state\":0,\"message\":\"注册成功\"}";

// The steps build on one another: openForm, fill, create, the server's answer, confirmRole,
// confirmPoints. Each needs the layer the one before it opened, so a test may stop early but not
// skip a step.
class FirstRunTest : public TitleTest {
  protected:
    // The intro has run its 25 s and the registration form is open.
    void openForm() {
        pressEnter();
        tk::advance(25);
        ASSERT_NE(layer("layer_login"), nullptr);
    }
    // Field 1 is the account, 2 the password and 3 the player's name. The casts go straight to
    // setText, so the form has to be open before this is called.
    void fill(const std::string& account, const std::string& password, const std::string& name) {
        const std::string fields = "layer_login/Panel_container/TextField_";
        static_cast<eng::ui::TextField*>(tk::find(title(), fields + "1"))->setText(account);
        static_cast<eng::ui::TextField*>(tk::find(title(), fields + "2"))->setText(password);
        static_cast<eng::ui::TextField*>(tk::find(title(), fields + "3"))->setText(name);
    }
    void create() { tk::tap(tk::find(title(), "layer_login/Panel_container/Button_create")); }
    // The account and password hold "&", "=" and Chinese letters on purpose, so the tests that
    // start here also cover the encoding of the login.
    void registered() {
        openForm();
        fill("侠客&1", "p&w=1", "小虾");
        create();
        answer(ScriptedReply::ok(kCreated));
        ASSERT_NE(layer("layer_selectrole"), nullptr);
    }
    // `page` counts from 0 and is also the index into VLevel::RoleSet, as the checks on Roleno
    // show. A second of game time passes between the scroll and the tap, to let the page settle
    // before the choice is confirmed.
    void confirmRole(int page) {
        auto* pages = static_cast<eng::ui::PageView*>(
            tk::find(title(), "layer_selectrole/Panel_container/PageView_role"));
        pages->scrollToPage(page);
        tk::advance(1);
        tk::tap(tk::find(title(), "layer_selectrole/Panel_container/Button_confirm"));
        tk::runFrame();
    }
    void confirmPoints() {
        tk::tap(tk::find(title(), "layer_designpoint/Panel_container/Button_confirm"));
        tk::runFrame();
    }
    // The values of a record text sent in a save body.
    static std::vector<int> sentRecord(const std::string& body) {
        std::vector<int> values;
        // 8 is the length of "&record=", so the text starts at the first value. It runs to the end
        // of the body, which means the record has to be the last field sent.
        std::string text = body.substr(body.find("&record=") + 8);
        for (std::size_t at = 0; at < text.size();) {
            // A comma must follow the last value too, so that `at` ends exactly on text.size().
            // For "3,14," `at` goes 0, 2, 5 and the loop stops with 3 and 14.
            const std::size_t comma = text.find(',', at);
            values.push_back(std::stoi(text.substr(at, comma - at)));
            at = comma + 1;
        }
        return values;
    }
};

TEST_F(FirstRunTest, CreateSendsTheTypedLoginAndNamesThePlayer) {
    openForm();
    fill("侠客&1", "p&w=1", "小虾");
    create();
    // The name is set by the tap itself, before the server has answered. It stays on the device:
    // the body below carries only the account and password of the three fields.
    EXPECT_EQ(VPlayer::Name, "小虾");
    ASSERT_EQ(server->requests().size(), 1u);
    const auto& request = server->requests()[0];
    EXPECT_EQ(request.url, "http://127.0.0.1:8765/user/create");
    EXPECT_EQ(request.tag, "POST regist");
    // The typed "&" and "=" go out as %26 and %3D; sent as they are, they would split the form
    // body into wrong fields.
    EXPECT_EQ(request.body, "account=%E4%BE%A0%E5%AE%A2%261&password=p%26w%3D1&client=Android&type=free");
    tk::runFrame();
    EXPECT_EQ(tk::textOf(tk::find(title(), "layer_loading/Panel_container/Text_title")), "正在注册...");
}

// Every reply but success hides the overlay and leaves the form open for
// another try; nothing is stored on the device.
TEST_F(FirstRunTest, CreationReplies) {
    // A state of "0" in quotes is no success, and a message that is no text gives no strip at all,
    // which is why the last row has null where the others have words.
    struct Case {
        const char* what;
        ScriptedReply reply;
        const char* message;  // the strip's text; null for none
    } cases[] = {
        {"no reply", ScriptedReply::noResponse(), "网络连接失败"},
        {"status 500", ScriptedReply::withStatus(500, kCreated), "网络连接失败"},
        {"no message", ScriptedReply::ok("{\"state\":0}"), "网络连接失败"},
        {"state as text", ScriptedReply::ok("{\"state\":\"0\",\"message\":\"m\"}"), "网络连接失败"},
        {"state 1, a text", ScriptedReply::ok("{\"state\":1,\"message\":\"账号已存在\"}"), "账号已存在"},
        {"state 1, a number", ScriptedReply::ok("{\"state\":1,\"message\":7}"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already run SetUp once, so each round first takes that engine and
        // server down and starts anew. The last round is left for the framework's own TearDown.
        TearDown();
        SetUp();
        openForm();
        fill("a", "b", "c");
        create();
        answer(c.reply);
        EXPECT_EQ(layer("layer_loading"), nullptr);
        EXPECT_EQ(takeStrip(), c.message ? c.message : "");
        EXPECT_EQ(layer("layer_selectrole"), nullptr);
        EXPECT_NE(layer("layer_login"), nullptr);
        EXPECT_EQ(V::GameID, "");
        EXPECT_EQ(secrets().get("id"), "");
        // The form takes another try.
        create();
        // The first request was the failed one. A second can only go out if the failure also ended
        // the state in which presses are ignored.
        EXPECT_EQ(server->requests().size(), 2u);
    }
}

TEST_F(FirstRunTest, CreatedTheAccountOpensTheRoleChoice) {
    registered();
    EXPECT_EQ(layer("layer_loading"), nullptr);
    // The login is kept in its encoded form with a closing "&", so that further fields can be put
    // right behind it, as the save body does with "version=0&record=".
    EXPECT_EQ(V::GameID, "account=%E4%BE%A0%E5%AE%A2%261&password=p%26w%3D1&");
    EXPECT_EQ(VUI::LoginAccount, "侠客&1");
    EXPECT_EQ(VUI::LoginPassword, "") << "kept only in the stored login";
    EXPECT_EQ(secrets().get("id"), "") << "stored only after the first save";
    EXPECT_EQ(plain().get("account"), "");
}

TEST_F(FirstRunTest, PressesWhileACreationIsInFlightSendNothing) {
    openForm();
    fill("first", "pw1", "甲");
    // Calling the handler directly goes past the loading overlay, so the refusal has to come from
    // the handler and not from a layer that swallows the touch. The tap in create() then tries the
    // button as well.
    VUI::onLoginCreate();
    fill("second", "pw2", "乙");
    VUI::onLoginCreate();
    create();
    EXPECT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(VPlayer::Name, "甲");
    answer(ScriptedReply::ok(kCreated));
    EXPECT_EQ(V::GameID, "account=first&password=pw1&") << "the login that was sent";
    EXPECT_EQ(VUI::LoginAccount, "first");
    int roleChoices = 0;
    // The comparison adds 1 for each matching child; a press that had been let through could show
    // up here as a second role choice.
    for (const auto& child : title()->getChildren()) roleChoices += child->getName() == "layer_selectrole";
    EXPECT_EQ(roleChoices, 1);
}

// A role on an odd page is a female look; the designed points go into the
// record in its order: strength, agility, comprehension, constitution.
TEST_F(FirstRunTest, TheDesignedPointsReachTheFirstSave) {
    registered();
    confirmRole(3);
    EXPECT_EQ(VPlayer::Roleno, VLevel::RoleSet[3]);
    EXPECT_EQ(VPlayer::Sex, 1);
    ASSERT_NE(layer("layer_designpoint"), nullptr);
    // Four times 20 makes 80 points with none left over. The values set below, 25 + 15 + 22 + 18,
    // add up to 80 again.
    EXPECT_EQ(std::vector<int>(VUI::points, VUI::points + 4), (std::vector<int>{20, 20, 20, 20}));
    EXPECT_EQ(VUI::leftPoint, 0);
    // 臂力 25, 敏捷 15, 根骨 22, 悟性 18, as the sliders leave them.
    const int designed[4] = {25, 15, 22, 18};
    // Four different values make a mix-up of order visible: the page holds constitution before
    // comprehension, the record the other way round, so 22, 18 here become 18, 22 in record[31]
    // and record[32].
    for (int k = 0; k < 4; ++k) VUI::points[k] = designed[k];
    // Moves the clock off its starting value, so that the 3584 found in record[12] shows that
    // confirming the points sets the time back.
    VPlayer::Time = 4000;
    confirmPoints();
    ASSERT_EQ(server->requests().size(), 2u);
    const auto& save = server->requests()[1];
    EXPECT_EQ(save.tag, "POST save");
    // rfind with position 0 can match only at the start, so this tests the beginning of the body.
    // The version is still 0, as no save has succeeded yet.
    EXPECT_EQ(save.body.rfind("account=%E4%BE%A0%E5%AE%A2%261&password=p%26w%3D1&version=0&record=", 0), 0u);
    const std::vector<int> record = sentRecord(save.body);
    ASSERT_EQ(record.size(), 350u);
    EXPECT_EQ(std::vector<int>(record.begin() + 29, record.begin() + 33), (std::vector<int>{25, 15, 18, 22}));
    EXPECT_EQ(record[12], 3584) << "age 14";
    EXPECT_EQ(record[10], 1);
    EXPECT_EQ(record[39], VLevel::RoleSet[3]);

    // Only this answer raises the version and stores the login: the full one goes to the protected
    // storage, the bare account name to the plain one.
    answer(ScriptedReply::ok("{\"state\":0,\"message\":\"保存成功\"}"));
    EXPECT_EQ(V::Version, 1);
    EXPECT_EQ(secrets().get("id"), V::GameID);
    EXPECT_EQ(plain().get("account"), "侠客&1");
    EXPECT_FALSE(plain().contains("id"));
    // Just past the 0.6 s fade to the map.
    tk::advance(0.61);
    ASSERT_TRUE(mapShown());
    EXPECT_EQ(MapScene::CurrentMapID, 0);
}

TEST_F(FirstRunTest, AFailedFirstSaveStoresNothingAndTheFormTriesAgain) {
    registered();
    confirmRole(0);
    confirmPoints();
    answer(ScriptedReply::noResponse());
    EXPECT_EQ(takeStrip(), "网络连接失败");
    EXPECT_EQ(secrets().get("id"), "");
    EXPECT_FALSE(mapShown());
    ASSERT_NE(layer("layer_login"), nullptr) << "still open beneath";
    create();
    // The requests so far are the registration, the failed save and now a second registration at
    // index 2: the form starts over with the account and does not repeat the save.
    EXPECT_EQ(server->requests().size(), 3u);
    EXPECT_EQ(server->requests()[2].tag, "POST regist");
}

// A load that applied a record and then failed (its forging save got no
// reply), then a stored login the server refused: the first run that
// follows starts from a new game, not from what that record left.
TEST_F(FirstRunTest, AStaleFailedLoadDoesNotLeakIntoTheFirstRun) {
    playSomeGame();
    VCore::SaveStory[4] = 1;  // a weapon ordered: the load saves again
    const std::string record = SaveRecordText(BuildSaveRecord());
    // Clears what playSomeGame left, so that the Exp seen after the load must have come from the
    // record.
    ResetGameState();
    secrets().set("id", "account=a&password=b&");
    pressEnter();
    answer(ScriptedReply::ok("{\"state\":0,\"message\":\"m\",\"version\":9,\"record\":\"" + record + "\"}"));
    ASSERT_EQ(VPlayer::Exp, 123456) << "the record was applied";
    answer(ScriptedReply::noResponse());
    takeStrip();
    pressEnter();
    // State 2 makes the title drop the stored login, and that is what turns the next press into a
    // first run.
    answer(ScriptedReply::ok("{\"state\":2,\"message\":\"账号或密码错误\"}"));
    takeStrip();

    pressEnter();
    ASSERT_NE(layer(StartPage::kIntroLayer), nullptr);
    // The refused load had carried version 9 and Exp 123456; both must be back at 0, along with
    // the ordered weapon in SaveStory.
    EXPECT_EQ(V::Version, 0);
    EXPECT_EQ(VPlayer::Exp, 0);
    EXPECT_EQ(VPlayer::pBILI, 20);
    EXPECT_EQ(VPlayer::Time, 3584);
    for (int w : VCore::SaveStory) EXPECT_EQ(w, 0);
}

}  // namespace

// The first run against the real vorna-server, as a new player plays it:
// through a first save that gets no reply and the game coming back whole on
// the next start, and through an account name another player holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LiveServerTest.h"
#include "SaveTestKit.h"
#include "app/StartPage.h"
#include "data/V.h"
#include "eng/net/Http.h"
#include "eng/storage/DeviceStorage.h"
#include "eng/ui/TextField.h"
#include "save/SaveRecordText.h"
#include "save/SaveRecordWriter.h"
#include "ui/VUI.h"

using eng::storage::DeviceStorage;

namespace {

class FirstRunServer : public LiveServerTest {
  protected:
    void SetUp() override {
        LiveServerTest::SetUp();
        startGame();
    }
    void TearDown() override {
        MapScene::Instance = nullptr;
        ResetGameState();
        tk::stopEngine();
        LiveServerTest::TearDown();
    }
    // A fresh start of the program on the title scene.
    void startGame() {
        tk::startEngine();
        ResetGameState();
        eng::Assets::setRoots(gameAssetFolders());
        eng::net::Http::setTransport(nullptr);
        pointAtServer();
        eng::Director::get().runWithScene(StartPage::createScene());
        tk::advance(1);
    }
    static eng::Node* on(const std::string& path) { return tk::find(MapScene::Instance, path); }
    static bool shown(const std::string& path) { return on(path) != nullptr; }
    static bool mapOpen() { return MapScene::Current() != nullptr; }

    void enterGame() {
        tk::tap(tk::find(eng::Director::get().getRunningScene()->getChildren().at(0).get(),
                         StartPage::kEnterButton));
    }
    void typeLogin(const std::string& account = "侠客", const std::string& password = "秘密pw") {
        const std::string texts[] = {account, password, "小虾"};
        for (int k = 0; k < 3; ++k)
            static_cast<eng::ui::TextField*>(
                on("layer_login/Panel_container/TextField_" + std::to_string(k + 1)))
                ->setText(texts[k]);
    }
    // Create, role on the third page, the points as they stand.
    void createRolePoints() {
        tk::tap(on("layer_login/Panel_container/Button_create"));
        ASSERT_TRUE(runUntil([] { return shown("layer_selectrole"); }));
        tk::advance(0.5);
        tk::tap(on("layer_selectrole/Panel_container/Button_confirm"));
        tk::advance(0.5);
        ASSERT_TRUE(shown("layer_designpoint"));
        tk::tap(on("layer_designpoint/Panel_container/Button_confirm"));
    }
};

TEST_F(FirstRunServer, ANewPlayersGameSurvivesAFailedFirstSaveAndComesBack) {
    enterGame();
    tk::advance(25);
    ASSERT_TRUE(shown("layer_login"));
    typeLogin();

    // The server goes down before the first save arrives.
    tk::tap(on("layer_login/Panel_container/Button_create"));
    ASSERT_TRUE(runUntil([] { return shown("layer_selectrole"); }));
    server_.reset();
    tk::advance(0.5);
    tk::tap(on("layer_selectrole/Panel_container/Button_confirm"));
    tk::advance(0.5);
    tk::tap(on("layer_designpoint/Panel_container/Button_confirm"));
    ASSERT_TRUE(runUntil([] { return shown("layer_bottomdialog"); }));
    EXPECT_EQ(tk::textOf(on("layer_bottomdialog/Panel_container/Panel_bottomdialog/Text_dialog")),
              "网络连接失败");
    EXPECT_EQ(DeviceStorage::secrets().get("id"), "");
    EXPECT_FALSE(mapOpen());

    // Back up, the account exists without a record: the same login creates
    // it again and the first save goes through.
    startServer();
    pointAtServer();
    tk::tap(on("layer_bottomdialog"));
    tk::advance(0.5);
    createRolePoints();
    ASSERT_TRUE(runUntil(mapOpen));
    EXPECT_EQ(MapScene::CurrentMapID, 0);
    EXPECT_EQ(V::Version, 1);
    EXPECT_EQ(DeviceStorage::secrets().get("id"), V::AccountPrefix("侠客", "秘密pw"));
    EXPECT_EQ(DeviceStorage::plain().get("account"), "侠客");
    EXPECT_EQ(VPlayer::Name, "小虾");
    const auto played = savedState();

    // Quit and start again: the stored login loads the same game.
    const std::string id = DeviceStorage::secrets().get("id");
    MapScene::Instance = nullptr;
    ResetGameState();
    tk::stopEngine();
    restart();
    startGame();
    DeviceStorage::secrets().set("id", id);
    DeviceStorage::plain().set("account", "侠客");
    enterGame();
    ASSERT_TRUE(runUntil(mapOpen));
    EXPECT_EQ(MapScene::CurrentMapID, 0);
    EXPECT_EQ(savedState(), played);
    EXPECT_EQ(VPlayer::Name, "小虾");
    EXPECT_EQ(VUI::LoginAccount, "侠客");
    EXPECT_EQ(V::Version, 1);
}

// Another player already plays under the name: the server refuses it, the
// form stays open with nothing stored, and another name goes through
// without touching the other player's game.
TEST_F(FirstRunServer, ATakenAccountIsRefusedAndAnotherNameGoesThrough) {
    ASSERT_EQ(create("xiake", "theirs").state(), 0);
    ASSERT_EQ(save("xiake", "theirs", SaveRecordText(BuildSaveRecord())).state(), 0);

    enterGame();
    tk::advance(25);
    ASSERT_TRUE(shown("layer_login"));
    typeLogin("xiake", "mine");
    tk::tap(on("layer_login/Panel_container/Button_create"));
    ASSERT_TRUE(runUntil([] { return shown("layer_bottomdialog"); }));
    EXPECT_EQ(tk::textOf(on("layer_bottomdialog/Panel_container/Panel_bottomdialog/Text_dialog")),
              "该账号已被注册");
    EXPECT_FALSE(shown("layer_loading"));
    EXPECT_FALSE(shown("layer_selectrole"));
    EXPECT_EQ(V::GameID, "");
    EXPECT_EQ(DeviceStorage::secrets().get("id"), "");
    EXPECT_EQ(DeviceStorage::plain().get("account"), "");

    tk::tap(on("layer_bottomdialog"));
    tk::advance(0.5);
    ASSERT_TRUE(shown("layer_login"));
    typeLogin("xiake2", "mine");
    createRolePoints();
    ASSERT_TRUE(runUntil(mapOpen));
    EXPECT_EQ(DeviceStorage::secrets().get("id"), V::AccountPrefix("xiake2", "mine"));
    EXPECT_EQ(DeviceStorage::plain().get("account"), "xiake2");
    EXPECT_EQ(read("xiake", "theirs").state(), 0) << "the other player's game stays";
    EXPECT_EQ(read("xiake2", "mine").state(), 0);
}

}  // namespace

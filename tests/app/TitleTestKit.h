#pragma once

#include <memory>
#include <string>

#include "AppTestKit.h"
#include "ScriptedServer.h"
#include "app/StartPage.h"
#include "eng/net/ScriptedHttpTransport.h"
#include "eng/storage/DeviceStorage.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

// The title scene shown after the logo, against a scripted game server.
class TitleTest : public ScriptedServerTest<AppTest> {
  protected:
    void SetUp() override {
        // Tests that set up again per case start each on a fresh server.
        server = std::make_shared<eng::net::ScriptedHttpTransport>();
        ScriptedServerTest::SetUp();
        director().runWithScene(StartPage::createScene());
        tk::runFrame();
        // The enter button has faded in.
        tk::advance(1);
    }
    void TearDown() override {
        MapScene::Instance = nullptr;
        ScriptedServerTest::TearDown();
    }

    StartPage* title() const {
        eng::Scene* scene = eng::Director::get().getRunningScene();
        return scene ? dynamic_cast<StartPage*>(scene->getChildren().at(0).get()) : nullptr;
    }
    eng::Node* enter() const { return title()->getChildByName(StartPage::kEnterButton); }
    eng::Node* layer(const std::string& name) const { return title()->getChildByName(name); }
    void pressEnter() { tk::tap(enter()); }

    // Answers the request in flight and lets the queued screen work run.
    void answer(const eng::net::ScriptedReply& reply) {
        ASSERT_TRUE(server->reply(reply));
        tk::runFrame();
        tk::runFrame();
    }
    // The strip's text, then the strip tapped away so what lies below reacts again.
    std::string takeStrip() {
        eng::Node* strip = layer("layer_bottomdialog");
        if (!strip) return "";
        const std::string text =
            tk::textOf(tk::find(strip, "Panel_container/Panel_bottomdialog/Text_dialog")).value_or("?");
        tk::tap(strip);
        tk::advance(0.5);
        return text;
    }
    bool mapShown() const {
        eng::Scene* scene = eng::Director::get().getRunningScene();
        return scene && dynamic_cast<MapScene*>(scene->getChildren().at(0).get()) != nullptr;
    }

    static eng::storage::KeyValueStore& secrets() { return eng::storage::DeviceStorage::secrets(); }
    static eng::storage::KeyValueStore& plain() { return eng::storage::DeviceStorage::plain(); }
};

#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "GameAssets.h"
#include "GameTest.h"
#include "HeadlessEngine.h"
#include "ScriptedServer.h"
#include "TestKit.h"
#include "data/VDialog.h"
#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/audio/RecordingAudio.h"
#include "story/VEnter.h"
#include "world/MapScene.h"

// The headless engine over the game's own assets, for the test to run a
// map on.
class MapEngineTest : public HeadlessEngineTest<GameTest> {
  protected:
    void SetUp() override {
        HeadlessEngineTest::SetUp();
        eng::Assets::setRoots(gameAssetFolders());
    }
    void TearDown() override {
        MapScene::Instance = nullptr;
        HeadlessEngineTest::TearDown();
    }
};

// A real map scene of the game on the headless engine, as the player stands
// on it, with a scripted game server; the map events' pop-ups are read and
// tapped as a player would.
class MapEventTest : public ScriptedServerTest<MapEngineTest> {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    // Runs the map with the player at x; the scene is the pop-ups' host.
    MapScene* OpenMap(int map, int x = 100, int scroll = 0) {
        eng::Director::get().runWithScene(MapScene::createScene(map, x, MapScene::kFacingRight, scroll));
        tk::runFrame();
        return MapScene::Current();
    }
    // The player walks, as a player does with a finger held on the ground,
    // until he stands still under the column's picture.
    MapScene* StandUnder(int map, int column) {
        MapScene* scene = OpenMap(map, 640, 2);
        const eng::Node* picture = scene->getChildByTag(column);
        auto under = [&] {
            return std::abs(picture->getPositionX() - static_cast<float>(scene->playerX())) <
                   picture->getContentSize().width / 4;
        };
        const eng::Vec2 ground{
            picture->getPositionX() < static_cast<float>(scene->playerX()) ? 20.0f : 1260.0f, 100};
        tk::touchBegan(ground);
        for (int frame = 0; frame < 600 && !under(); ++frame) tk::advance(kFrame);
        tk::touchEnded(ground);
        return scene;
    }
    // A player's tap near the top of the column's picture, above his head.
    static void TapColumn(int column) {
        const eng::Node* picture = Host()->getChildByTag(column);
        const eng::Size size = picture->getContentSize();
        tk::tapAt(picture->convertToWorldSpace({size.width / 2, size.height - 10}));
        tk::advance(30 * kFrame);
    }
    static eng::Node* Host() { return MapScene::Instance; }

    // What the oldest pop-up of each kind says; empty when none is open.
    static std::string Said(const std::string& layer, const std::string& label) {
        return tk::textOf(tk::find(Host(), layer + "/" + label)).value_or("");
    }
    static std::string Dialog() { return Said("layer_dialog", "Panel_container/Panel_dialog/Text_dialog"); }
    static std::string Page() { return Said("layer_inversedialog", "Panel_container/Text_dialog"); }
    static std::string Box() { return Said("layer_infobox", "Panel_container/Panel_infobox/Text_info"); }
    static std::string Strip() {
        return Said("layer_bottomdialog", "Panel_container/Panel_bottomdialog/Text_dialog");
    }
    static std::string Text(int id) { return VDialog::GetDialog(id); }
    static int Layers(const std::string& name) {
        int n = 0;
        for (const auto& child : Host()->getChildren()) n += child->getName() == name;
        return n;
    }
    // No pop-up of any kind is open.
    static bool Quiet() {
        for (const char* layer :
             {"layer_dialog", "layer_inversedialog", "layer_infobox", "layer_bottomdialog"})
            if (Layers(layer) > 0) return false;
        return true;
    }

    // A tap beside every button, then time for the pop-up to leave.
    static void TapAway() {
        tk::tapAt({400, 300});
        tk::advance(30 * kFrame);
    }
    // Every dialog's text, oldest first, each tapped away in turn until
    // none is left; during runs before each tap with the tap's number.
    static std::vector<std::string> TapThrough(const std::function<void(int)>& during = nullptr) {
        std::vector<std::string> seen;
        for (int tap = 0; Layers("layer_dialog") > 0 && tap < 20; ++tap) {
            seen.push_back(Dialog());
            if (during) during(tap);
            TapAway();
        }
        return seen;
    }
    static std::vector<std::string> Texts(std::initializer_list<int> ids) {
        std::vector<std::string> out;
        for (int id : ids) out.push_back(Text(id));
        return out;
    }
    // A button of the oldest pop-up once it has opened, then time for it
    // to leave.
    static void Press(const std::string& layer, const std::string& button) {
        tk::advance(30 * kFrame);
        tk::tap(tk::find(Host(), layer + "/" + button));
        tk::advance(30 * kFrame);
    }
    static void Confirm() { Press("layer_infobox", "Panel_container/Panel_infobox/Button_confirm"); }
    static void Cancel() { Press("layer_infobox", "Panel_container/Panel_infobox/Button_cancel"); }
    // Inverse page buttons: "up", "down", "left", "right".
    static void PageButton(const std::string& name) {
        Press("layer_inversedialog", "Panel_container/Button_" + name);
    }
    static int Played(const std::string& sound) {
        return eng::recordingAudio()->count(eng::AudioCall::PlayEffect, sound);
    }
};

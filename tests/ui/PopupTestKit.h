#pragma once

#include <string>
#include <vector>

#include "GameTest.h"
#include "HostScene.h"
#include "ScriptedServer.h"
#include "TestKit.h"
#include "data/ResultCallback.h"
#include "eng/audio/RecordingAudio.h"
#include "eng/ui/Button.h"
#include "world/MapScene.h"

// A running scene whose plain layer is the pop-up host, the game's assets,
// and helpers that touch and watch pop-ups as a player would.
class PopupTest : public HostSceneTest<GameTest> {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    // A fresh game and an empty host, for the next case of a table.
    void Clear() {
        host->removeAllChildren();
        host->unscheduleAllTimers();
        ResetGameState();
        MapScene::Instance = host.get();
    }

    // A callback that records what it is told.
    ResultCallback Record(std::vector<int>& into) {
        return [&into](int code) { into.push_back(code); };
    }
    eng::Node* Layer(const std::string& path) { return tk::find(host.get(), path); }
    int LayersNamed(const std::string& name) const {
        int n = 0;
        for (const auto& child : host->getChildren()) n += child->getName() == name;
        return n;
    }
    int Played(const std::string& sound) const {
        return eng::recordingAudio()->count(eng::AudioCall::PlayEffect, sound);
    }

    // Touches delivered in a real frame of 1/60 s, as a player's would be.
    static void TapInFrame(const eng::Vec2& p, int taps = 1) {
        for (int i = 0; i < taps; ++i) {
            tk::backend().queueTouch(eng::TouchPhase::Began, 0, p);
            tk::backend().queueTouch(eng::TouchPhase::Ended, 0, p);
        }
        tk::advance(kFrame);
    }
    static void Frames(int n) { tk::advance(n * kFrame); }

    // A button on the host under the pop-ups opened after it; pressedBelow
    // counts the releases that reach it.
    void ButtonBelow(const eng::Vec2& centre) {
        auto button = eng::ui::Button::create();
        button->setContentSize({200, 100});
        button->setAnchorPoint({0.5f, 0.5f});
        button->setPosition(centre);
        button->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType type) {
            pressedBelow += type == eng::ui::TouchEventType::Ended;
        });
        host->addChild(button);
    }
    int pressedBelow = 0;
};

// The same, with the game server's requests sent to a scripted transport.
using ScriptedServerPopupTest = ScriptedServerTest<PopupTest>;

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "eng/Director.h"
#include "eng/HeadlessBackend.h"
#include "eng/Node.h"

// Drives the engine the way a player does: a headless back end whose clock
// moves only when a test says, touches injected through the real dispatch,
// nodes found by name, labels read back.
namespace tk {

// A fresh engine (eng::resetEngine: every engine service, empty in-memory
// device storage) with a new headless back end, after the registered reset
// hooks have run. Returns the back end.
eng::HeadlessBackend& startEngine(bool viewExists = false);
// Releases every scene, timer and listener (run at the end of each test so
// leak checks stay clean).
void stopEngine();
eng::HeadlessBackend& backend();

// Game code registers the resets of its static state here; they run at
// every startEngine().
void addResetHook(std::function<void()> hook);

// Runs 1/60 s frames (on the frame grid) until this much engine time has
// passed; timers fire at their own due times within the step.
void advance(double seconds);
// One frame of no time: applies a pending scene change, delivers queued
// touches, runs the main-loop queue.
void runFrame();

// Touch phases at design coordinates, each delivered at once through the
// real dispatch (queued on the back end, then one real 1/60 s frame).
void touchBegan(const eng::Vec2& p, int id = 0);
void touchMoved(const eng::Vec2& p, int id = 0);
void touchEnded(const eng::Vec2& p, int id = 0);
void touchCancelled(const eng::Vec2& p, int id = 0);
void tapAt(const eng::Vec2& p);
// Began and ended at the node's world centre; false (and a test failure)
// when the node is null.
bool tap(eng::Node* node);
bool tap(const std::string& path);

// A node by a path of direct-child names, "layer_dialog/Panel_container/Text_1",
// from the running scene (or from root), by eng::findByPath's rule. Empty
// path: the root itself. Null when a step is missing or empty.
eng::Node* find(const std::string& path);
eng::Node* find(eng::Node* root, const std::string& path);

// The text a label shows; nullopt for a missing node or one without text.
std::optional<std::string> textOf(eng::Node* node);
std::optional<std::string> textOf(const std::string& path);

// Fixture: a fresh engine per test, released afterwards.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { startEngine(); }
    void TearDown() override { stopEngine(); }
    eng::Director& director() { return eng::Director::get(); }
};

}  // namespace tk

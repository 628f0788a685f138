#include "eng/script/ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "eng/Director.h"
#include "eng/NodePath.h"
#include "eng/net/Http.h"
#include "eng/script/PicturesShown.h"

namespace eng::script {

namespace {

// The node at the path; null with "COMMAND PATH: why" otherwise.
Node* findNode(const char* command, const std::string& path, std::string& failure) {
    Scene* scene = Director::get().getRunningScene();
    Node* node = findByPath(scene, path, &failure);
    if (!scene) failure = "no scene is running";
    if (!node) failure = std::string(command) + " " + path + ": " + failure;
    return node;
}

// Longer than any reply of a server on this machine takes; a wait gives up
// on replies after this long in all.
constexpr std::chrono::seconds kReplyWait{10};

// Server replies come by the wall clock: game time waits for them (frames
// of no time deliver them), so a run that talks to a server is the same
// every time.
void awaitReplies(std::chrono::steady_clock::time_point end) {
    Director& d = Director::get();
    while (net::Http::transport().inFlight() > 0 && std::chrono::steady_clock::now() < end) {
        d.runFrame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

}  // namespace

RunResult ScriptRunner::run(const Script& script) {
    Director& d = Director::get();
    RunResult result;
    for (const Command& c : script.commands) {
        if (c.kind == CommandKind::Quit) return result;
        std::string failure;
        if (d.isEnding())
            failure = "the game ended before the script did";
        else if (execute(c, failure, result))
            continue;
        result.exitCode = 1;
        result.message = "line " + std::to_string(c.line) + ": " + failure;
        return result;
    }
    return result;
}

bool ScriptRunner::execute(const Command& c, std::string& failure, RunResult& result) {
    switch (c.kind) {
        case CommandKind::Wait:
            advance(toMicros(c.seconds));
            return true;
        case CommandKind::TapPoint:
            tapAt(c.point);
            return true;
        case CommandKind::TapNode: {
            Node* node = findNode("tap", c.path, failure);
            if (!node) return false;
            tapAt(node->worldCenter());
            return true;
        }
        case CommandKind::Swipe:
            swipe(c.point, c.to);
            return true;
        case CommandKind::Press:
            touch(TouchPhase::Began, c.point);
            return true;
        case CommandKind::Release:
            touch(TouchPhase::Ended, c.point);
            return true;
        case CommandKind::Type:
            host_.typeText(c.text);
            return true;
        case CommandKind::Shot:
            if (!host_.drawsPictures()) {
                result.notes.push_back("line " + std::to_string(c.line) + ": shot " + c.path +
                                       ": passed over, this back end draws no pictures");
                return true;
            }
            if (host_.saveScreenshot(c.path, failure)) return true;
            failure = "shot " + c.path + ": " + failure;
            return false;
        case CommandKind::ExpectText: {
            Node* node = findNode("expect-text", c.path, failure);
            if (!node) return false;
            const auto text = node->getText();
            if (text && *text == c.text) return true;
            failure = "expect-text " + c.path + ": expected " + quoted(c.text) + ", found " +
                      (text ? quoted(*text) : std::string("a node that shows no text"));
            return false;
        }
        case CommandKind::ExpectNode:
            return findNode("expect-node", c.path, failure) != nullptr;
        case CommandKind::ExpectPicture: {
            Scene* scene = Director::get().getRunningScene();
            if (scene && showsPicture(*scene, c.path)) return true;
            failure = "expect-picture " + c.path + ": no visible node shows it";
            return false;
        }
        case CommandKind::ExpectNoPicture: {
            Scene* scene = Director::get().getRunningScene();
            if (!scene || !showsPicture(*scene, c.path)) return true;
            failure = "expect-no-picture " + c.path + ": it is shown";
            return false;
        }
        case CommandKind::Quit:
            return true;
    }
    return true;
}

void ScriptRunner::advance(Micros us) {
    // A stopped loop runs no frames: the time passes outside the engine.
    Director& d = Director::get();
    const Micros until = d.now() + us;
    const auto repliesBy = std::chrono::steady_clock::now() + kReplyWait;
    while (d.now() < until && d.isAnimating() && !d.isEnding()) {
        awaitReplies(repliesBy);
        d.runFramesFor(std::min(nextFrameGridEnd(d.now(), d.getAnimationInterval()), until) - d.now(), true);
    }
}

void ScriptRunner::swipe(const Vec2& from, const Vec2& to) {
    // In even steps, each delivered by a frame of no time, as a finger
    // seen by the screen a few times on its way.
    constexpr int kSteps = 8;
    Director& d = Director::get();
    host_.queueTouch(TouchPhase::Began, from);
    d.runFrame(0);
    for (int i = 1; i <= kSteps; ++i) {
        host_.queueTouch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / kSteps));
        d.runFrame(0);
    }
    host_.queueTouch(TouchPhase::Ended, to);
    d.runFrame(0);
}

void ScriptRunner::touch(TouchPhase phase, const Vec2& point) {
    host_.queueTouch(phase, point);
    Director::get().runFrame(0);
}

void ScriptRunner::tapAt(const Vec2& point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

}  // namespace eng::script

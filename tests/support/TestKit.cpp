/*
 * Connects tests to one headless back end. startEngine builds it, gives ownership to the Director
 * and keeps a raw pointer in current, which the time, frame and touch helpers reach through
 * backend(). Node lookups go through the Director's running scene instead. stopEngine resets the
 * engine and clears the pointer, so a later helper call starts a new engine.
 */
#include "TestKit.h"

#include <vector>

#include "eng/EngineReset.h"
#include "eng/NodePath.h"

namespace tk {

namespace {
eng::HeadlessBackend* current = nullptr;

// A function-local static is built on first use, so a hook can be registered from a static
// initialiser in another source file, whatever the initialisation order.
std::vector<std::function<void()>>& resetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void deliver(eng::TouchPhase phase, const eng::Vec2& p, int id) {
    backend().queueTouch(phase, id, p);
    // Inside a real frame, as a player's touch arrives: what it starts must
    // get only the rest of that frame, which a frame of no time would hide.
    backend().runOneFrame();
}
}  // namespace

eng::HeadlessBackend& startEngine(bool viewExists) {
    for (auto& hook : resetHooks()) hook();
    // Each test starts with an empty device and writes nothing to disk.
    eng::resetEngine();
    eng::Director& d = eng::Director::get();
    auto b = std::make_unique<eng::HeadlessBackend>(viewExists);
    // Taken before the move, which leaves b null.
    current = b.get();
    d.setBackend(std::move(b));
    return *current;
}

void stopEngine() {
    eng::resetEngine();
    current = nullptr;
}

eng::HeadlessBackend& backend() {
    // A helper used before startEngine() starts the engine itself, with viewExists at its default
    // of false.
    if (!current) startEngine();
    return *current;
}

void addResetHook(std::function<void()> hook) {
    resetHooks().push_back(std::move(hook));
}

void advance(double seconds) {
    backend().advance(seconds);
}

void runFrame() {
    backend().runZeroFrame();
}

void touchBegan(const eng::Vec2& p, int id) {
    deliver(eng::TouchPhase::Began, p, id);
}
void touchMoved(const eng::Vec2& p, int id) {
    deliver(eng::TouchPhase::Moved, p, id);
}
void touchEnded(const eng::Vec2& p, int id) {
    deliver(eng::TouchPhase::Ended, p, id);
}
void touchCancelled(const eng::Vec2& p, int id) {
    deliver(eng::TouchPhase::Cancelled, p, id);
}

// Two deliveries, so a tap runs two real frames, about 2/60 s of engine time.
void tapAt(const eng::Vec2& p) {
    touchBegan(p);
    touchEnded(p);
}

bool tap(eng::Node* node) {
    if (!node) {
        ADD_FAILURE() << "tap: no such node";
        return false;
    }
    // The centre is read once; the end of the touch uses the same point even if the first frame
    // moves or removes the node.
    tapAt(node->worldCenter());
    return true;
}

bool tap(const std::string& path) {
    eng::Node* n = find(path);
    if (!n) {
        ADD_FAILURE() << "tap: no node at \"" << path << "\"";
        return false;
    }
    return tap(n);
}

eng::Node* find(eng::Node* root, const std::string& path) {
    return eng::findByPath(root, path);
}

eng::Node* find(const std::string& path) {
    return find(eng::Director::get().getRunningScene(), path);
}

std::optional<std::string> textOf(eng::Node* node) {
    if (!node) return std::nullopt;
    return node->getText();
}

std::optional<std::string> textOf(const std::string& path) {
    return textOf(find(path));
}

}  // namespace tk

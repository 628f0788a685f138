#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/ActionManager.h"
#include "eng/Backend.h"
#include "eng/Clock.h"
#include "eng/MainLoopQueue.h"
#include "eng/Scene.h"
#include "eng/Scheduler.h"
#include "eng/TouchDispatcher.h"

namespace eng {

enum class ResolutionPolicy { ExactFit };

// Bits of the drawing context the game asks for (recorded, used by the
// desktop back end when it makes its surface).
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

// The one director: scenes, the frame loop and the engine's services.
//
// One frame runs these phases, always in this order:
//   1. scene change: a finished fade releases the old scene; a pending
//      replace starts (the incoming scene runs from the start of its fade)
//   2. input: the back end's touches go to the touch dispatcher (none
//      during a fade)
//   3. background work: registered pollers deliver finished work (HTTP
//      replies, texture loads)
//   4. main-loop queue
//   5. per-frame steps (Node::update)
//   6. due timers
//   7. timed actions
//   8. draw
// The design space until the program sets its own (setDesignResolution).
inline constexpr Size kDefaultDesignSize{1280, 720};

class Director {
  public:
    static Director& get();

    // Back to a fresh engine: no scenes, timers, actions, listeners, queued
    // work or pollers; clock at 0; loop running; default settings.
    void reset();

    // --- back end and view ---
    void setBackend(std::unique_ptr<Backend> backend);
    Backend* backend() const { return backend_.get(); }
    bool hasView() const;
    // Makes a view with this title only when none exists yet.
    void createViewIfMissing(const std::string& title);

    // --- settings ---
    void setDesignResolution(float width, float height, ResolutionPolicy policy);
    Size getDesignSize() const { return design_; }
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Exact fit: each axis stretched on its own; screen y points down.
    Vec2 screenToDesign(const Vec2& pixels) const;
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    Micros frameIntervalMicros() const { return toMicros(interval_); }
    void setDisplayStats(bool on) { stats_ = on; }
    bool isDisplayStats() const { return stats_; }
    void setContextAttributes(const ContextAttributes& a) { context_ = a; }
    const ContextAttributes& getContextAttributes() const { return context_; }

    // --- scenes ---
    // The first scene; runs at once.
    void runWithScene(const Ptr<Scene>& scene);
    // Takes effect at the start of the next frame, never inside the caller.
    // With a fade, the screen goes to black in the first half and back in
    // the second; meanwhile no touches are delivered and the outgoing scene
    // is paused. A replace asked for during a fade starts when it ends.
    void replaceScene(const Ptr<Scene>& scene, float fadeSeconds = 0);
    Scene* getRunningScene() const { return running_.get(); }
    bool isFading() const { return outgoing_ != nullptr; }

    // --- frame loop ---
    // Runs one frame of dt microseconds (does nothing while stopped). A
    // frame as long as the frame interval gives per-frame steps exactly the
    // interval, so their sums come out whole (60 steps of 1/60 s are 1 s).
    void runFrame(Micros dt);
    // Runs frames on the frame grid (see frameGridEnd) until `us` has
    // passed, the last one shorter when `us` ends between grid points.
    // Stops early when the loop stops, or (stopWhenEnding) the game ends.
    void runFramesFor(Micros us, bool stopWhenEnding = false);
    // One frame up to the next grid point: a whole frame when the clock is
    // on the grid.
    void runNextFrame();
    // Runs one frame from a wall clock; the first frame after a restart
    // gets no time, so a stay in the background is not caught up.
    void tick(Micros wallClock);
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // Only sets a flag that the back end's loop reads; the caller goes on.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }
    std::uint64_t frameCount() const { return frames_; }

    // --- services ---
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actions() { return actions_; }
    TouchDispatcher& touches() { return touches_; }
    // Queues work for the main-loop phase (any thread).
    void runOnMainLoop(std::function<void()> work) { mainLoop_.post(std::move(work)); }
    Micros now() const { return scheduler_.now(); }

    // A poller delivers finished background work in phase 3 of every frame.
    using PollerId = std::uint64_t;
    PollerId addBackgroundPoller(std::function<void()> poll);
    void removeBackgroundPoller(PollerId id);
    // False once the poller was removed or a reset dropped it.
    bool hasBackgroundPoller(PollerId id) const;

  private:
    Director();
    static void dropScene(Ptr<Scene>& scene);
    void applySceneChange(Micros dt);
    void startTransition();
    void finishTransition();
    void deliverInput();
    void pollBackground();
    void draw();
    float stepSeconds(Micros dt) const;

    std::unique_ptr<Backend> backend_;
    Size design_ = kDefaultDesignSize;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    double interval_ = 1.0 / 60;
    bool stats_ = false;
    ContextAttributes context_;

    Ptr<Scene> running_;
    Ptr<Scene> outgoing_;
    struct PendingReplace {
        Ptr<Scene> scene;
        Micros fade;
    };
    std::vector<PendingReplace> pending_;
    Micros fadeLength_ = 0;
    Micros fadeElapsed_ = 0;

    bool animating_ = true;
    bool ending_ = false;
    bool clockValid_ = false;
    Micros lastWallClock_ = 0;
    std::uint64_t frames_ = 0;

    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    MainLoopQueue mainLoop_;
    struct Poller {
        PollerId id;
        std::function<void()> poll;
    };
    std::vector<Poller> pollers_;
    PollerId nextPoller_ = 1;
    std::vector<InputEvent> input_;
};

}  // namespace eng

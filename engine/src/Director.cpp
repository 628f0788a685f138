/*
 * Holds the running scene and drives the engine frame by frame. runFrame moves the scheduler on,
 * then applies scene changes, delivers input, polls background work, runs updates, timers and
 * actions, and draws last. Replacement scenes wait in a queue for a coming frame, so code in the
 * running scene can ask for one without being torn down in the middle of its call. Frame lengths
 * come from a wall clock through tick, or from a fixed grid through runFramesFor and runNextFrame.
 */
#include "eng/Director.h"

#include <algorithm>
#include <cmath>

#include "eng/audio/RecordingAudio.h"
#include "eng/texture/TextureCache.h"

namespace eng {

Director& Director::get() {
    // Never destroyed: nodes still alive at exit unregister through it.
    static Director* director = new Director();
    return *director;
}

Director::Director() = default;

void Director::dropScene(Ptr<Scene>& scene) {
    if (!scene) return;
    // The slot is emptied before the exit calls run, while old keeps the scene alive until its
    // cleanup is over.
    Ptr<Scene> old = std::move(scene);
    if (old->isRunning()) old->exitTree();
    old->cleanupTree();
}

void Director::reset() {
    touches_.clear();
    pending_.clear();
    dropScene(outgoing_);
    dropScene(running_);
    scheduler_.clear();
    actions_.clear();
    mainLoop_.clear();
    pollers_.clear();
    input_.clear();
    // A fresh engine forgets its pictures and the sounds it recorded.
    TextureCache::shared().clear();
    if (RecordingAudio* audio = recordingAudio()) {
        audio->clear();
        audio->setClock([] { return toSeconds(Director::get().now()); });
    }
    backend_.reset();
    design_ = kDefaultDesignSize;
    policy_ = ResolutionPolicy::ExactFit;
    interval_ = 1.0 / 60;
    stats_ = false;
    context_ = ContextAttributes();
    fadeLength_ = fadeElapsed_ = 0;
    animating_ = true;
    ending_ = false;
    clockValid_ = false;
    lastWallClock_ = 0;
    frames_ = 0;
}

// ---------------------------------------------------------------- view

void Director::setBackend(std::unique_ptr<Backend> backend) {
    backend_ = std::move(backend);
}

bool Director::hasView() const {
    return backend_ && backend_->hasView();
}

void Director::createViewIfMissing(const std::string& title) {
    if (backend_ && !backend_->hasView()) backend_->createView(title);
}

void Director::setDesignResolution(float width, float height, ResolutionPolicy policy) {
    design_ = {width, height};
    policy_ = policy;
}

Vec2 Director::screenToDesign(const Vec2& pixels) const {
    const Size frame = backend_ ? backend_->frameSize() : design_;
    if (frame.width <= 0 || frame.height <= 0) return pixels;
    // Pixel y counts down from the top and design y counts up. With a 1600 by 1200 frame and an
    // 800 by 600 design, pixel (400, 300) becomes (200, 450).
    return {pixels.x * design_.width / frame.width,
            (frame.height - pixels.y) * design_.height / frame.height};
}

void Director::setAnimationInterval(double seconds) {
    // The frame grid needs a positive interval, so other values leave the present one in place.
    if (seconds > 0) interval_ = seconds;
}

// ---------------------------------------------------------------- scenes

void Director::runWithScene(const Ptr<Scene>& scene) {
    if (!scene) return;
    // Only a first scene enters at once; with one already there, the new scene takes its turn in
    // the queue.
    if (running_ || outgoing_) {
        replaceScene(scene);
        return;
    }
    running_ = scene;
    running_->enterTree();
}

void Director::replaceScene(const Ptr<Scene>& scene, float fadeSeconds) {
    if (!scene) return;
    pending_.push_back({scene, toMicros(fadeSeconds)});
}

void Director::applySceneChange(Micros dt) {
    if (outgoing_) {
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeLength_) finishTransition();
    }
    // Not an else: a fade that ends in this frame lets the next queued change start in the same
    // frame.
    if (!outgoing_ && !pending_.empty()) startTransition();
}

void Director::startTransition() {
    PendingReplace next = std::move(pending_.front());
    pending_.erase(pending_.begin());
    // Asking for the scene that already runs uses up the request and changes nothing.
    if (next.scene == running_) return;
    // A touch in progress belongs to the old screen.
    touches_.cancelCurrent();
    if (running_ && next.fade > 0) {
        // The old scene is paused but kept until the fade ends. The new one enters right away,
        // although draw shows it only from the middle of the fade.
        outgoing_ = std::move(running_);
        outgoing_->setPausedTree(true);
        fadeLength_ = next.fade;
        fadeElapsed_ = 0;
    } else {
        dropScene(running_);
    }
    running_ = next.scene;
    running_->enterTree();
}

void Director::finishTransition() {
    dropScene(outgoing_);
    fadeLength_ = fadeElapsed_ = 0;
}

// ---------------------------------------------------------------- frame

void Director::runFrame(Micros dt) {
    if (!animating_) return;
    dt = std::max<Micros>(0, dt);
    ++frames_;
    // Read before beginFrame because the actions need both ends of the frame.
    const Micros start = scheduler_.now();
    scheduler_.beginFrame(start + dt);
    applySceneChange(dt);
    deliverInput();
    pollBackground();
    mainLoop_.runPending();
    scheduler_.runUpdates(stepSeconds(dt));
    scheduler_.fireDueTimers();
    actions_.update(start, start + dt);
    draw();
}

float Director::stepSeconds(Micros dt) const {
    // Grid frames are 16666 or 16667 us at 60 per second: both are "one frame".
    const bool nominal = std::abs(static_cast<double>(dt) - interval_ * 1e6) < 1.0;
    return nominal ? static_cast<float>(interval_) : toSeconds(dt);
}

void Director::runFramesFor(Micros us, bool stopWhenEnding) {
    const Micros until = now() + us;
    // Frames end on the grid, except that the last is cut at until. With an interval of 0.01,
    // 25000 us from time 0 runs as 10000, 10000 and 5000.
    while (now() < until && animating_ && !(stopWhenEnding && ending_))
        runFrame(std::min(nextFrameGridEnd(now(), interval_), until) - now());
}

void Director::runNextFrame() {
    runFrame(nextFrameGridEnd(now(), interval_) - now());
}

void Director::tick(Micros wallClock) {
    if (!animating_) return;
    // With no valid earlier reading the frame has zero length. startAnimation clears clockValid_
    // for this reason, or the whole pause would arrive as one huge step.
    const Micros dt = clockValid_ ? wallClock - lastWallClock_ : 0;
    lastWallClock_ = wallClock;
    clockValid_ = true;
    runFrame(dt);
}

void Director::stopAnimation() {
    animating_ = false;
    // No frame will run to deliver the end of a touch, so it is cancelled now.
    touches_.cancelCurrent();
}

void Director::startAnimation() {
    animating_ = true;
    clockValid_ = false;
}

void Director::deliverInput() {
    if (!backend_) return;
    input_.clear();
    backend_->collectInput(input_);
    for (const InputEvent& e : input_) {
        // No touches reach either scene while a fade runs.
        if (outgoing_ || !running_) continue;
        // Keeps the scene alive if a touch handler makes the director let go of it.
        Ptr<Scene> keep = running_;
        touches_.dispatch(keep.get(), e.phase, e.id, e.location);
    }
}

Director::PollerId Director::addBackgroundPoller(std::function<void()> poll) {
    const PollerId id = nextPoller_++;
    pollers_.push_back({id, std::move(poll)});
    return id;
}

void Director::removeBackgroundPoller(PollerId id) {
    pollers_.erase(
        std::remove_if(pollers_.begin(), pollers_.end(), [id](const Poller& p) { return p.id == id; }),
        pollers_.end());
}

bool Director::hasBackgroundPoller(PollerId id) const {
    return std::any_of(pollers_.begin(), pollers_.end(), [id](const Poller& p) { return p.id == id; });
}

void Director::pollBackground() {
    // The clock is read before the local variable below hides the method of the same name.
    TextureCache::shared().pump(now());
    // A copy: a poller may add or remove pollers while it runs.
    std::vector<Poller> now = pollers_;
    // A poller removed during this pass is still called from the copy; one added now waits for the
    // next frame.
    for (auto& p : now)
        if (p.poll) p.poll();
}

void Director::draw() {
    if (!backend_) return;
    FrameDraw frame;
    frame.scene = running_.get();
    // The veil rises from 0 to 1 over the old scene, then falls over the new one. In a fade of
    // 1000 it is 0.5 at both 250 and 750. A length of 1 makes half 0 and takes the second branch,
    // so neither division is by zero.
    if (outgoing_ && fadeLength_ > 0) {
        const Micros half = fadeLength_ / 2;
        if (fadeElapsed_ < half) {
            frame.scene = outgoing_.get();
            frame.veil = static_cast<float>(fadeElapsed_) / static_cast<float>(half);
        } else {
            frame.veil =
                1.0f - static_cast<float>(fadeElapsed_ - half) / static_cast<float>(fadeLength_ - half);
        }
    }
    backend_->drawFrame(frame);
}

}  // namespace eng

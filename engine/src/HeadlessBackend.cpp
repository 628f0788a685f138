#include "eng/HeadlessBackend.h"

#include "eng/Director.h"
#include "eng/texture/TextureCache.h"
#include "eng/ui/TextField.h"

namespace eng {

HeadlessBackend::HeadlessBackend(bool viewExists, const std::string& existingTitle)
    : hasView_(viewExists), title_(existingTitle) {
    // Frames must not depend on the loader thread's timing: each frame's
    // picture completions are the same in every run.
    TextureCache::shared().setWaitForReads(true);
}

HeadlessBackend::~HeadlessBackend() {
    if (typing_) ui::TextField::setKeyboardRequestHandler(nullptr);
}

void HeadlessBackend::queueTouch(TouchPhase phase, const Vec2& point) {
    // Taken up by a script: from now on a tapped text field takes what it
    // types. Only then, so a desktop back end's own keyboard stays put.
    if (!typing_) {
        typing_ = true;
        ui::TextField::setKeyboardRequestHandler(
            [this](ui::TextField* field) { typingInto_ = Ptr<ui::TextField>(field); });
    }
    queueTouch(phase, 0, point);
}

void HeadlessBackend::typeText(const std::string& utf8) {
    ui::TextField* field = typingInto_.get();
    if (field && field->isRunning() && field->isVisible()) field->setText(field->text() + utf8);
}

bool HeadlessBackend::saveScreenshot(const std::string&, std::string& error) {
    error = "the headless back end draws no pictures";
    return false;
}

Size HeadlessBackend::frameSize() const {
    return Director::get().getDesignSize();
}

void HeadlessBackend::createView(const std::string& title) {
    hasView_ = true;
    title_ = title;
}

void HeadlessBackend::collectInput(std::vector<InputEvent>& out) {
    out.insert(out.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

void HeadlessBackend::drawFrame(const FrameDraw& frame) {
    ++framesDrawn_;
    last_ = frame;
}

void HeadlessBackend::queueTouch(TouchPhase phase, int id, const Vec2& location) {
    queued_.push_back({phase, id, location});
}

void HeadlessBackend::advance(double seconds) {
    advanceMicros(toMicros(seconds));
}

void HeadlessBackend::advanceMicros(Micros us) {
    // A stopped loop runs no frames: the time passes outside the engine.
    Director::get().runFramesFor(us);
}

void HeadlessBackend::runOneFrame() {
    Director::get().runNextFrame();
}

void HeadlessBackend::runZeroFrame() {
    Director::get().runFrame(0);
}

}  // namespace eng

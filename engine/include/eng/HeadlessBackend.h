#pragma once

#include <string>
#include <vector>

#include "eng/Backend.h"
#include "eng/Clock.h"
#include "eng/Ref.h"
#include "eng/script/ScriptHost.h"

namespace eng {

namespace ui {
class TextField;
}

// A back end that draws nothing and whose time moves only when told:
// advance() runs frames on the director's frame grid (the last one
// shorter), so timers fire at their own due times within the step.
// Scripts play on it as on the desktop: touches go through the same
// dispatch, typing goes to the last text field tapped, expectations read
// the node tree; it has no pictures to take.
class HeadlessBackend : public Backend, public script::ScriptHost {
  public:
    // viewExists: behave as a platform that made its view before launch.
    explicit HeadlessBackend(bool viewExists = false, const std::string& existingTitle = "");
    ~HeadlessBackend() override;

    bool hasView() const override { return hasView_; }
    void createView(const std::string& title) override;
    std::string viewTitle() const override { return title_; }
    // A view as large as the director's design space.
    Size frameSize() const override;
    void collectInput(std::vector<InputEvent>& out) override;
    void drawFrame(const FrameDraw& frame) override;

    // Queues a touch phase (design coordinates) for the next frame.
    void queueTouch(TouchPhase phase, int id, const Vec2& location);

    // script::ScriptHost
    void queueTouch(TouchPhase phase, const Vec2& point) override;
    void typeText(const std::string& utf8) override;
    bool drawsPictures() const override { return false; }
    bool saveScreenshot(const std::string& file, std::string& error) override;
    // Runs frames on the director's frame grid until this much engine time
    // has passed (the last one shorter when the span ends between frames).
    void advance(double seconds);
    void advanceMicros(Micros us);
    // One frame up to the next point of the frame grid.
    void runOneFrame();
    // A frame of no time: applies a pending scene change and delivers
    // queued input without moving the clock.
    void runZeroFrame();

    int framesDrawn() const { return framesDrawn_; }
    const FrameDraw& lastFrame() const { return last_; }

  private:
    bool hasView_;
    std::string title_;
    std::vector<InputEvent> queued_;
    int framesDrawn_ = 0;
    FrameDraw last_;
    bool typing_ = false;
    Ptr<ui::TextField> typingInto_;
};

}  // namespace eng

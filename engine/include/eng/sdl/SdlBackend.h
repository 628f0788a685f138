#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/Backend.h"
#include "eng/Ref.h"
#include "eng/script/ScriptHost.h"
#include "eng/sdl/Image.h"

namespace eng::sdl {

struct SdlOptions {
    // Size of a window made by createView, in screen units.
    int windowWidth = 1280;
    int windowHeight = 720;
    bool resizable = true;
    // The software renderer: exact pixels, no GPU (scripted runs, tests).
    bool softwareRenderer = false;
    // Font file; empty picks $VORNA_FONT or a Debian Chinese font.
    std::string fontPath;
    // Picture completions wait for the file read, so runs repeat exactly.
    bool deterministicLoads = false;
};

// The desktop back end: an SDL2 window that draws the node tree, the mouse
// as the single touch, the keyboard into the focused text field. Scripted
// runs drive it with an offscreen video driver.
class SdlBackend : public Backend, public script::ScriptHost {
  public:
    // Null, with the reason in `error`, when SDL cannot start video.
    static std::unique_ptr<SdlBackend> create(const SdlOptions& options, std::string& error);
    ~SdlBackend() override;

    bool hasView() const override;
    void createView(const std::string& title) override;
    std::string viewTitle() const override;
    Size frameSize() const override;
    void collectInput(std::vector<InputEvent>& out) override;
    void drawFrame(const FrameDraw& frame) override;

    // Takes the window's events: mouse, keyboard, minimising, closing.
    void pollEvents();
    // Sleeps until an event arrives or the time is up (while minimised).
    void waitForEvents(int milliseconds);
    // The window was closed.
    bool quitRequested() const;
    // Whether a text field has the keyboard.
    bool hasTextFocus() const;

    // The last frame drawn, drawn again into pixels.
    Image captureFrame();

    // script::ScriptHost
    void queueTouch(TouchPhase phase, const Vec2& point) override;
    void typeText(const std::string& utf8) override;
    bool saveScreenshot(const std::string& file, std::string& error) override;

    struct State;

  private:
    explicit SdlBackend(std::unique_ptr<State> state);
    void drawScene();
    std::unique_ptr<State> s_;
};

}  // namespace eng::sdl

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
    // Size of a window made by createView, in screen units; 0: as large as
    // the director's design space.
    int windowWidth = 0;
    int windowHeight = 0;
    bool resizable = true;
    // The software renderer: exact pixels, no GPU (scripted runs, tests).
    bool softwareRenderer = false;
    // Font file; empty picks a Chinese font installed from Debian.
    std::string fontPath;
    // Picture completions wait for the file read, so runs repeat exactly.
    bool deterministicLoads = false;
    // Refuse to start (with kNoDisplay) when SDL finds no screen to show a
    // window on and would draw into an invisible one.
    bool needDisplay = false;
};

// create's error when needDisplay is set and there is no display.
inline constexpr const char* kNoDisplay = "no display";

// The desktop back end: an SDL2 window that draws the node tree, the mouse
// as the single touch, the keyboard into the focused text field. Scripted
// runs drive it with an offscreen video driver.
class SdlBackend : public Backend, public script::ScriptHost {
  public:
    // Null, with the reason in `error`, when SDL cannot start video.
    // Texts are not drawn when no font could be found (fontFile() empty).
    static std::unique_ptr<SdlBackend> create(const SdlOptions& options, std::string& error);
    ~SdlBackend() override;

    bool hasView() const override;
    void createView(const std::string& title) override;
    std::string viewTitle() const override;
    // The font file texts are drawn with; empty when none was found.
    const std::string& fontFile() const;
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

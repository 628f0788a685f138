#pragma once

#include <string>
#include <vector>

#include "eng/Geometry.h"
#include "eng/Touch.h"

namespace eng {

class Scene;

// One touch phase, already in design coordinates.
struct InputEvent {
    TouchPhase phase;
    int id;
    Vec2 location;
};

// What a back end is asked to show this frame: one scene, and the black
// veil of a fade over it (0 none, 1 fully black).
struct FrameDraw {
    Scene* scene = nullptr;
    float veil = 0;
};

// The platform side of the engine: view, input source and drawing. The
// headless back end (tests) and the desktop back end are peers; the game
// never sees which one runs. A back end drives frames by calling
// Director::runFrame (explicit step) or Director::tick (wall clock).
class Backend {
  public:
    virtual ~Backend() = default;

    virtual bool hasView() const = 0;
    virtual void createView(const std::string& title) = 0;
    virtual std::string viewTitle() const = 0;
    // Size of the view in pixels.
    virtual Size frameSize() const = 0;

    // Hands over the input gathered since the last frame.
    virtual void collectInput(std::vector<InputEvent>& out) = 0;
    virtual void drawFrame(const FrameDraw& frame) = 0;
};

}  // namespace eng

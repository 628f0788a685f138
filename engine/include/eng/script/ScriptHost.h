#pragma once

#include <string>

#include "eng/Geometry.h"
#include "eng/Touch.h"

namespace eng::script {

// What a scripted run needs from the back end beyond the director: the
// same input paths a player uses, and pictures of the frame.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;
    // Queued for the next frame, like a mouse press; design coordinates.
    virtual void queueTouch(TouchPhase phase, const Vec2& point) = 0;
    // As typed on the keyboard: goes to the focused text field, if any.
    virtual void typeText(const std::string& utf8) = 0;
    // Whether this back end draws pictures at all; a run on one that does
    // not passes over its screenshots (its expectations read the node tree).
    virtual bool drawsPictures() const { return true; }
    // Writes the last drawn frame as a PNG; false with a reason otherwise.
    virtual bool saveScreenshot(const std::string& file, std::string& error) = 0;
};

}  // namespace eng::script

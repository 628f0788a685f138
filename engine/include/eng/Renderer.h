#pragma once

#include <string>

#include "eng/Geometry.h"

namespace eng {

// What drawing nodes talk to. The desktop back end implements it; the
// headless back end draws nothing and never calls Node::draw.
class Renderer {
  public:
    virtual ~Renderer() = default;
    // A full-screen black veil of the given opacity (0..1), for fades.
    virtual void drawVeil(float opacity) = 0;
};

}  // namespace eng

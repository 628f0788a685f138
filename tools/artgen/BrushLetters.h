#pragma once

#include "Canvas.h"

namespace artgen {

// Brush letters (the capitals of "VORNA" and "ENTER"), each 150 * scale
// tall from (x, y) down, a letter's strokes tapering like a brush's.
void brushTitle(Canvas& c, const char* text, float x, float y, float scale, Rgba col);
// How wide brushTitle draws text.
float brushTitleWidth(const char* text, float scale);

}  // namespace artgen

#pragma once

#include <vector>

#include "eng/Geometry.h"

namespace eng::sdl {

// Borders of a picture in picture pixels that keep their size while the
// rest stretches.
struct SliceBorders {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// One piece of a nine-slice picture: where it comes from in the picture
// (pixels, y down from the top) and where it goes in the target rectangle
// (node space, y up from the bottom).
struct SlicePiece {
    Rect source;
    Rect target;
};

// The pieces of a picture of `picture` size drawn over a target of `size`.
// Borders that leave no middle of the picture stretch that axis whole; a
// target smaller than the two borders together shrinks both borders alike,
// so pieces never overlap.
// Pieces without area are left out.
std::vector<SlicePiece> nineSlice(const Size& picture, const SliceBorders& borders, const Size& size);

}  // namespace eng::sdl

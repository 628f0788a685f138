#pragma once

#include "Painter.h"
#include "eng/Geometry.h"

namespace eng::sdl {

// Draws one node alone (not its children) by its kind; plain nodes show
// nothing.
void paintNode(Node& node, PaintContext& ctx, const Affine& world, float opacity);

}  // namespace eng::sdl

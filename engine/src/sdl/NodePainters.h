#pragma once

#include "Painter.h"
#include "eng/Geometry.h"

namespace eng::sdl {

// Draws one node alone (not its children) by its kind; kinds the desktop
// does not know draw themselves through Node::draw.
void paintNode(Node& node, PaintContext& ctx, const Affine& world, float opacity);

// True for nodes whose children are cut at their rectangle.
bool clipsChildren(const Node& node);

// The node's content rectangle in its own space.
Rect contentRect(const Node& node);

}  // namespace eng::sdl

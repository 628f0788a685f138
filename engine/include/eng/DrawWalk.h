#pragma once

#include "eng/Geometry.h"

namespace eng {

class Node;
class Renderer;

// Walks a tree in drawing order (children with z < 0, the node, then the
// others), skipping hidden subtrees, and calls Node::draw with each node's
// world transform and its opacity times its ancestors' (0..1). Returns the
// number of nodes drawn. Drawing back ends call it once per frame.
int drawTree(Node& root, Renderer& renderer);

}  // namespace eng

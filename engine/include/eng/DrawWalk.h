#pragma once

#include "eng/Geometry.h"

namespace eng {

class Node;

// How a drawing back end paints. The walk decides what is drawn and in
// which order; the painter only knows how one node looks.
class NodePainter {
  public:
    virtual ~NodePainter() = default;
    // The node alone, not its children, with its world transform and the
    // product of its own and its ancestors' opacity (above 0, up to 1).
    virtual void paint(Node& node, const Affine& world, float opacity) = 0;
    // Until the matching popClip, paint only inside this rectangle of node
    // space, within any clip already in force.
    virtual void pushClip(const Affine& world, const Rect& rect) = 0;
    virtual void popClip() = 0;
};

// The one drawing walk: children with z < 0, the node, then the others;
// hidden subtrees and subtrees at no opacity are left out; a node that
// clips its children (Node::clipsChildren) cuts the ones drawn above it at
// its content rectangle. World transforms come from the nodes' own cache.
// Returns the number of nodes painted.
int drawTree(Node& root, NodePainter& painter);

}  // namespace eng

/*
 * Paints a node tree from back to front, passing each visible node to the painter with its world
 * transform and the opacity multiplied down from its ancestors.
 */
#include "eng/DrawWalk.h"

#include "eng/Node.h"

namespace eng {

namespace {
int walk(Node& n, NodePainter& painter, float parentOpacity) {
    if (!n.isVisible()) return 0;
    const float opacity = parentOpacity * static_cast<float>(n.getOpacity()) / 255.0f;
    // Nothing below shows at no opacity.
    if (opacity <= 0) return 0;
    const Affine& world = n.nodeToWorldTransform();
    const auto& kids = n.getChildren();
    std::size_t i = 0;
    int painted = 0;
    // Needs children sorted by z order, as it stops at the first non-negative one.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) painted += walk(*kids[i], painter, opacity);
    painter.paint(n, world, opacity);
    ++painted;
    const bool clipped = n.clipsChildren() && i < kids.size();
    // The clip covers only children in front of the node.
    if (clipped) painter.pushClip(world, n.getContentRect());
    for (; i < kids.size(); ++i) painted += walk(*kids[i], painter, opacity);
    if (clipped) painter.popClip();
    return painted;
}
}  // namespace

int drawTree(Node& root, NodePainter& painter) {
    return walk(root, painter, 1.0f);
}

}  // namespace eng

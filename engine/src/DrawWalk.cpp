#include "eng/DrawWalk.h"

#include "eng/Node.h"

namespace eng {

namespace {
int walk(Node& n, Renderer& r, const Affine& parentToWorld, float parentOpacity) {
    if (!n.isVisible()) return 0;
    const Affine world = parentToWorld * n.nodeToParentTransform();
    const float opacity = parentOpacity * static_cast<float>(n.getOpacity()) / 255.0f;
    const auto& kids = n.getChildren();
    std::size_t i = 0;
    int drawn = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) drawn += walk(*kids[i], r, world, opacity);
    n.draw(r, world, opacity);
    ++drawn;
    for (; i < kids.size(); ++i) drawn += walk(*kids[i], r, world, opacity);
    return drawn;
}
}  // namespace

int drawTree(Node& root, Renderer& renderer) {
    return walk(root, renderer, Affine::identity(), 1.0f);
}

}  // namespace eng

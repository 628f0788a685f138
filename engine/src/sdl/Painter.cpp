#include "Painter.h"

#include "NodePainters.h"
#include "SdlPicture.h"
#include "eng/Node.h"
#include "eng/particles/ParticleSystem.h"

namespace eng::sdl {

SDL_Texture* PaintContext::textureOf(const TexturePtr& texture) const {
    if (!texture) return nullptr;
    SdlPicture* picture = pictureOf(*texture);
    return picture ? picture->textureFor(canvas.sdl(), rendererLife) : nullptr;
}

namespace {

void walk(Node& n, PaintContext& ctx, const Affine& parentToWorld, float parentOpacity) {
    if (!n.isVisible()) return;
    const Affine world = parentToWorld * n.nodeToParentTransform();
    const float opacity = parentOpacity * static_cast<float>(n.getOpacity()) / 255.0f;
    const auto& kids = n.getChildren();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) walk(*kids[i], ctx, world, opacity);
    // Nothing shows at no opacity; emitters still move on, or they restart.
    if (opacity > 0 || dynamic_cast<ParticleSystem*>(&n)) paintNode(n, ctx, world, opacity);
    const bool clipped = clipsChildren(n);
    if (clipped) ctx.canvas.pushClip(world, contentRect(n));
    for (; i < kids.size(); ++i) walk(*kids[i], ctx, world, opacity);
    if (clipped) ctx.canvas.popClip();
}

}  // namespace

void paintTree(Node& root, PaintContext& context) {
    walk(root, context, Affine::identity(), 1.0f);
}

}  // namespace eng::sdl

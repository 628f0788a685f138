/*
 * Connects the engine's draw walk to SDL: node painting goes to paintNode and clipping to the
 * canvas, all through one shared PaintContext that must outlive the painter.
 */
#include "Painter.h"

#include "NodePainters.h"
#include "SdlPicture.h"

namespace eng::sdl {

SDL_Texture* PaintContext::textureOf(const TexturePtr& texture) const {
    if (!texture) return nullptr;
    SdlPicture* picture = pictureOf(*texture);
    return picture ? picture->textureFor(canvas.sdl(), rendererLife) : nullptr;
}

void SdlNodePainter::paint(Node& node, const Affine& world, float opacity) {
    paintNode(node, ctx_, world, opacity);
}

void SdlNodePainter::pushClip(const Affine& world, const Rect& rect) {
    ctx_.canvas.pushClip(world, rect);
}

void SdlNodePainter::popClip() {
    ctx_.canvas.popClip();
}

}  // namespace eng::sdl

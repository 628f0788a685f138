#pragma once

#include <memory>

#include "FontLibrary.h"
#include "SdlCanvas.h"
#include "eng/Clock.h"
#include "eng/DrawWalk.h"
#include "eng/texture/Texture.h"

namespace eng {
class Node;
}

namespace eng::sdl {

class TextFocus;

// Everything a node's painting needs for one frame.
struct PaintContext {
    SdlCanvas& canvas;
    FontLibrary& fonts;
    const std::shared_ptr<void>& rendererLife;
    const TextFocus* focus = nullptr;
    Micros now = 0;  // engine time, for blinking carets

    // The SDL texture of a cache picture; null when it has no pixels.
    SDL_Texture* textureOf(const TexturePtr& texture) const;
};

// Paints the nodes the engine's draw walk hands out, by their kind.
class SdlNodePainter : public NodePainter {
  public:
    explicit SdlNodePainter(PaintContext& context) : ctx_(context) {}
    void paint(Node& node, const Affine& world, float opacity) override;
    void pushClip(const Affine& world, const Rect& rect) override;
    void popClip() override;

  private:
    PaintContext& ctx_;
};

}  // namespace eng::sdl

#pragma once

#include <memory>

#include "FontLibrary.h"
#include "SdlCanvas.h"
#include "eng/Clock.h"
#include "eng/texture/Texture.h"

namespace eng {
class Node;
}

namespace eng::sdl {

class TextFocus;
class ParticleWorld;

// Everything a node's painting needs for one frame.
struct PaintContext {
    SdlCanvas& canvas;
    FontLibrary& fonts;
    const std::shared_ptr<void>& rendererLife;
    const TextFocus* focus = nullptr;
    ParticleWorld* particles = nullptr;
    Micros now = 0;  // engine time, for blinking carets

    // The SDL texture of a cache picture; null when it has no pixels.
    SDL_Texture* textureOf(const TexturePtr& texture) const;
};

// Draws a tree in drawing order: children with z < 0, the node, then the
// rest, skipping hidden subtrees; clipping widgets cut their children.
void paintTree(Node& root, PaintContext& context);

}  // namespace eng::sdl

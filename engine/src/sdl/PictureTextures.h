#pragma once

#include "SdlHandles.h"

namespace eng::sdl {

// True when every pixel of a 32-bit ARGB surface is fully opaque.
bool hasNoSeeThroughPixel(const SDL_Surface& argb);

// A texture of the surface's pixels that the renderer can hand back
// (streaming); null when it cannot be made.
SDL_Texture* readableTexture(SDL_Renderer* renderer, const SDL_Surface& argb);

// A new texture of a readable texture's pixels mirrored by `flip`
// (SDL_RendererFlip bits), with the same blending and scaling.
SDL_Texture* mirroredTexture(SDL_Renderer* renderer, SDL_Texture* readable, int flip);

}  // namespace eng::sdl

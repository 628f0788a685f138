/*
 * Works on 32-bit pixels for picture textures: tests a surface for full opacity, uploads one to a
 * streaming texture and builds mirrored copies. mirroredTexture expects a streaming texture such
 * as readableTexture makes, since SDL locks no other kind. The textures returned belong to the
 * caller.
 */
#include "PictureTextures.h"

#include <cstring>
#include <vector>

namespace eng::sdl {

namespace {

// The pitch counts bytes, so the step to a row is taken on a byte pointer before the cast to
// pixels.
const Uint32* rowOf(const void* pixels, int pitch, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) +
                                           static_cast<std::ptrdiff_t>(y) * pitch);
}

}  // namespace

bool hasNoSeeThroughPixel(const SDL_Surface& argb) {
    // Other formats answer false, because the test below relies on alpha being the top byte:
    // 0x80FFFFFF shifted by 24 gives 0x80, which is not opaque.
    if (argb.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = 0; y < argb.h; ++y) {
        const Uint32* row = rowOf(argb.pixels, argb.pitch, y);
        for (int x = 0; x < argb.w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

SDL_Texture* readableTexture(SDL_Renderer* renderer, const SDL_Surface& argb) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, argb.format->format, SDL_TEXTUREACCESS_STREAMING, argb.w, argb.h);
    if (t && SDL_UpdateTexture(t, nullptr, argb.pixels, argb.pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    return t;
}

SDL_Texture* mirroredTexture(SDL_Renderer* renderer, SDL_Texture* readable, int flip) {
    Uint32 format = 0;
    int w = 0, h = 0;
    void* pixels = nullptr;
    int pitch = 0;
    // The copy below moves whole Uint32 pixels, so formats of any other size are turned down.
    if (SDL_QueryTexture(readable, &format, nullptr, &w, &h) != 0 || SDL_BYTESPERPIXEL(format) != 4)
        return nullptr;
    if (SDL_LockTexture(readable, nullptr, &pixels, &pitch) != 0) return nullptr;
    std::vector<Uint32> out(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // With a height of 4 and a vertical flip, output row 0 reads source row 3; both flip bits
        // together turn the picture by 180 degrees.
        const Uint32* from = rowOf(pixels, pitch, (flip & SDL_FLIP_VERTICAL) ? h - 1 - y : y);
        Uint32* to = out.data() + static_cast<std::size_t>(y) * w;
        if (flip & SDL_FLIP_HORIZONTAL)
            for (int x = 0; x < w; ++x) to[x] = from[w - 1 - x];
        else
            std::memcpy(to, from, static_cast<std::size_t>(w) * 4);
    }
    SDL_UnlockTexture(readable);
    SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, out.data(), w * 4);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(readable, &blend);
    SDL_SetTextureBlendMode(t, blend);
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    // The scale mode is copied only when it can be read; otherwise the new texture keeps the one
    // it was created with.
    if (SDL_GetTextureScaleMode(readable, &scale) == 0) SDL_SetTextureScaleMode(t, scale);
    return t;
}

}  // namespace eng::sdl

// Pictures that are only moved, scaled or mirrored: plain copies, far
// cheaper than triangles in the software renderer.
#include <algorithm>
#include <cmath>

#include "SdlCanvas.h"
#include "SdlPicture.h"

namespace eng::sdl {

namespace {

bool isWholeOf(SDL_Texture* texture, const SDL_Rect& src) {
    int w = 0, h = 0;
    return SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && src.x == 0 && src.y == 0 &&
           src.w == w && src.h == h;
}

}  // namespace

bool SdlCanvas::copyAligned(SDL_Texture* texture, SdlPicture* picture, const Rect& source, const Vec2 (&p)[4],
                            const Tint& tint, float opacity) {
    // Turned pictures take the triangles, which land exactly where hit tests say.
    const Vec2 ex = p[1] - p[0], ey = p[3] - p[0];
    const float w = std::fabs(ex.x), h = std::fabs(ey.y);
    if (std::fabs(ex.y) > 1e-3f || std::fabs(ey.x) > 1e-3f) return false;
    if (w < 1e-3f || h < 1e-3f) return true;  // nothing to see
    const SDL_FRect dst{std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), w, h};
    // SDL cuts the rectangle to whole pixels towards zero: a pixel of margin
    // keeps every copy that could show.
    if (outsideOutput(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, 1)) return true;
    const SDL_Rect src{
        static_cast<int>(std::lround(source.minX())), static_cast<int>(std::lround(source.minY())),
        static_cast<int>(std::lround(source.size.width)), static_cast<int>(std::lround(source.size.height))};
    if (src.w <= 0 || src.h <= 0) return true;
    int flip = SDL_FLIP_NONE;
    if (ex.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (ey.y < 0) flip |= SDL_FLIP_VERTICAL;
    copy(texture, picture, src, dst, flip, tint, alphaOf(opacity));
    return true;
}

void SdlCanvas::copy(SDL_Texture* texture, SdlPicture* picture, const SDL_Rect& src, const SDL_FRect& dst,
                     int flip, const Tint& tint, Uint8 alpha) {
    // The same whole-pixel size as SDL's own copy takes.
    const bool unscaled = static_cast<int>(dst.w) == src.w && static_cast<int>(dst.h) == src.h;
    // The texture keeps the last copy's tint as before, whichever is drawn.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_Texture* drawn = texture;
    // The software renderer mirrors through scratch pictures on every copy;
    // a mirrored texture made once is the same pixels, copied straight.
    if (flip != SDL_FLIP_NONE && picture && unscaled && isWholeOf(texture, src)) {
        if (SDL_Texture* m = picture->mirrored(flip)) {
            drawn = m;
            flip = SDL_FLIP_NONE;
            SDL_SetTextureColorMod(drawn, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(drawn, alpha);
        }
    }
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    // Blending fully opaque pixels leaves them as they are: a straight copy
    // gives the same pixels without the cost.
    const bool straight = picture && picture->opaque() && tint.white() && alpha == 255 && unscaled &&
                          flip == SDL_FLIP_NONE && blend == SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(drawn, straight ? SDL_BLENDMODE_NONE : blend);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, drawn, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, drawn, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    if (drawn == texture) SDL_SetTextureBlendMode(texture, blend);
}

}  // namespace eng::sdl

/*
 * Maps rectangles in node space to output pixels and draws them through SDL. Corners pass through
 * the node's transform and toPixels; pictures that copyAligned does not take, and plain fills,
 * then go out as two triangles. beginFrame has to come first in a frame, because toPixels and the
 * off-screen test use the output size it reads. Clips form a stack of pixel rectangles, each
 * already cut by the one beneath, so applyClip needs only the top one.
 */
#include "SdlCanvas.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

// Clamping comes before the cast, since 1.2 would otherwise give 306 and wrap around in a Uint8.
// Halves round up: 0.5 becomes 127.5 and then 128.
Uint8 alphaOf(float opacity) {
    return static_cast<Uint8>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const Size& design) : renderer_(renderer), design_(design) {}

void SdlCanvas::beginFrame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    output_ = {static_cast<float>(w), static_cast<float>(h)};
    // Clips still on the stack from the last frame are dropped along with SDL's own, so an
    // unbalanced pushClip cannot cut the new frame.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

// Design space has y going up and the output has y going down, hence the subtraction. With a
// 960x640 design on a 1920x1280 output, (100, 40) lands at (200, 1200). A design side of zero
// falls back to a scale of 1 instead of dividing by it.
Vec2 SdlCanvas::toPixels(const Affine& world, const Vec2& local) const {
    const Vec2 p = world.apply(local);
    const float sx = design_.width > 0 ? output_.width / design_.width : 1;
    const float sy = design_.height > 0 ? output_.height / design_.height : 1;
    return {p.x * sx, output_.height - p.y * sy};
}

void SdlCanvas::drawPicture(SDL_Texture* texture, const Rect& source, const Affine& world, const Rect& target,
                            const Tint& tint, float opacity, SdlPicture* picture) {
    if (!texture || opacity <= 0 || target.size.width == 0 || target.size.height == 0) return;
    // Corners in the picture's order: top left, top right, bottom right, bottom left.
    const Vec2 p[4] = {
        toPixels(world, {target.minX(), target.maxY()}), toPixels(world, {target.maxX(), target.maxY()}),
        toPixels(world, {target.maxX(), target.minY()}), toPixels(world, {target.minX(), target.minY()})};
    // True means the picture has been dealt with; anything else falls through to the triangles
    // below.
    if (copyAligned(texture, picture, source, p, tint, opacity)) return;
    // A rotated or mirrored quad can have any corner outermost, so all four count towards the
    // bounds.
    const float x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x}),
                x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    const float y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y}),
                y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    // Triangles are cut at whole pixels; two pixels of margin cover the rounding.
    if (outsideOutput(x0, y0, x1, y1, 2)) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    // SDL_RenderGeometry wants texture coordinates as fractions: source pixels 32 to 64 of a
    // texture 128 wide become 0.25 to 0.5.
    const float u0 = source.minX() / tw, u1 = source.maxX() / tw;
    const float v0 = source.minY() / th, v1 = source.maxY() / th;
    const SDL_Color c{tint.r, tint.g, tint.b, alphaOf(opacity)};
    const SDL_Vertex v[4] = {{{p[0].x, p[0].y}, c, {u0, v0}},
                             {{p[1].x, p[1].y}, c, {u1, v0}},
                             {{p[2].x, p[2].y}, c, {u1, v1}},
                             {{p[3].x, p[3].y}, c, {u0, v1}}};
    // The two triangles share the diagonal from corner 0 to corner 2, so they cover the quad
    // without a gap.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

// The margin widens the output on each side. With a margin of 2, a shape ending at x = -2 is
// outside, while one ending at x = -1 is still drawn.
bool SdlCanvas::outsideOutput(float x0, float y0, float x1, float y1, float margin) const {
    return x1 <= -margin || y1 <= -margin || x0 >= output_.width + margin || y0 >= output_.height + margin;
}

void SdlCanvas::fillRect(const Affine& world, const Rect& target, const Tint& color, float opacity) {
    if (opacity <= 0) return;
    const SDL_Color c{color.r, color.g, color.b, alphaOf(opacity)};
    // There is no texture to sample here, so the texture coordinates stay zero and the vertex
    // colour alone gives the fill.
    auto vertex = [&](float x, float y) {
        const Vec2 p = toPixels(world, {x, y});
        return SDL_Vertex{{p.x, p.y}, c, {0, 0}};
    };
    const SDL_Vertex v[4] = {vertex(target.minX(), target.maxY()), vertex(target.maxX(), target.maxY()),
                             vertex(target.maxX(), target.minY()), vertex(target.minX(), target.minY())};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kIndices, 6);
}

void SdlCanvas::pushClip(const Affine& world, const Rect& target) {
    const Vec2 corners[4] = {
        toPixels(world, {target.minX(), target.minY()}), toPixels(world, {target.maxX(), target.minY()}),
        toPixels(world, {target.minX(), target.maxY()}), toPixels(world, {target.maxX(), target.maxY()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    SDL_Rect r{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    // The size comes from the rounded edges, not from a rounded width, so clips sharing an edge
    // meet at the same pixel. An extent of 10.4 to 20.6 gives x = 10 and w = 11.
    r.w = std::max(0, static_cast<int>(std::lround(x1)) - r.x);
    r.h = std::max(0, static_cast<int>(std::lround(y1)) - r.y);
    if (!clips_.empty()) {
        SDL_Rect both{};
        // Without any overlap an empty rectangle goes on the stack, which applyClip turns into a
        // clip that hides everything. It is pushed all the same, so that each pushClip still has
        // its own popClip.
        if (!SDL_IntersectRect(&clips_.back(), &r, &both)) both = {r.x, r.y, 0, 0};
        r = both;
    }
    clips_.push_back(r);
    applyClip();
}

void SdlCanvas::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlCanvas::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = clips_.back();
    // SDL treats an empty clip rectangle as no clip at all; a one-pixel
    // rectangle off screen clips everything.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlCanvas::drawVeil(float opacity) {
    if (opacity <= 0) return;
    // The veil covers the whole output whatever clip is in force; applyClip puts that clip back
    // afterwards.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending the fill would replace the picture with black whatever its alpha.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, alphaOf(opacity));
    SDL_RenderFillRect(renderer_, nullptr);
    applyClip();
}

}  // namespace eng::sdl

/*
 * Turns textures and text into drawPicture calls on the canvas. Text is measured and rendered in
 * output pixels, then divided by the canvas's pixel scale, so that placement happens in node units
 * with y pointing up. Pictures go out as one stretched piece or as the pieces nineSlice cuts.
 */
#include "PaintHelpers.h"

#include <algorithm>
#include <cmath>

#include "SdlPicture.h"
#include "eng/Node.h"
#include "eng/sdl/NineSlice.h"
#include "eng/texture/TextureCache.h"

namespace eng::sdl {

void drawStretched(PaintContext& ctx, const TexturePtr& texture, const Affine& world, const Rect& target,
                   const std::optional<ui::Insets>& insets, const Tint& tint, float opacity) {
    SDL_Texture* t = ctx.textureOf(texture);
    if (!t) return;
    // Reached only with a real texture that has a picture, since textureOf gives null for the
    // other cases.
    SdlPicture* known = pictureOf(*texture);
    const Size picture = textureSize(texture);
    if (!insets) {
        ctx.canvas.drawPicture(t, Rect(0, 0, picture.width, picture.height), world, target, tint, opacity,
                               known);
        return;
    }
    const SliceBorders borders{insets->left, insets->top, insets->right, insets->bottom};
    // The pieces are laid out from (0, 0), so the target's corner goes into the matrix instead.
    const Affine shifted = world * Affine::translation(target.minX(), target.minY());
    for (const SlicePiece& p : nineSlice(picture, borders, target.size))
        ctx.canvas.drawPicture(t, p.source, shifted, p.target, tint, opacity, known);
}

void drawStretched(PaintContext& ctx, const std::string& image, const Affine& world, const Rect& target,
                   const std::optional<ui::Insets>& insets, const Tint& tint, float opacity) {
    drawStretched(ctx, TextureCache::shared().get(image), world, target, insets, tint, opacity);
}

namespace {

int pixelSizeOf(PaintContext& ctx, float fontSize) {
    // Font size 20 at a pixel scale of 1.5 gives 30 pixels, which keeps glyphs sharp when the view
    // is enlarged.
    return std::max(1, static_cast<int>(std::lround(fontSize * ctx.canvas.pixelScale())));
}

}  // namespace

Vec2 drawText(PaintContext& ctx, const Node& node, const std::string& text, const Affine& world,
              const Rect& area, const TextStyle& style, float opacity) {
    const int px = pixelSizeOf(ctx, style.fontSize);
    const float scale = ctx.canvas.pixelScale();
    const float lineHeight = ctx.fonts.lineHeight(px) / scale;
    const float wrapWidth = style.wrap ? area.size.width : 0;
    // The reference stays good through the loop below, because line() fills a different cache and
    // cannot evict this layout.
    const FontLibrary::Layout& layout = ctx.fonts.layout(text, wrapWidth * scale, px);
    const std::vector<std::string>& lines = layout.lines;
    std::vector<float> widths;
    float blockWidth = 0;
    for (float w : layout.widths) {
        widths.push_back(w / scale);
        blockWidth = std::max(blockWidth, widths.back());
    }
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    Rect box = area;
    // Only an area without both width and height takes the text's size: a 100 by 40 block with
    // anchor (0.5, 0.5) gets a box starting at (-50, -20).
    if (box.size.width <= 0 && box.size.height <= 0) {
        const Vec2 a = node.getAnchorPoint();
        box = Rect(-a.x * blockWidth, -a.y * blockHeight, blockWidth, blockHeight);
    }
    float top = box.maxY();
    // A block 40 high in a box from 0 to 100 gets its top at 70 and so covers 30 to 70.
    if (style.vAlign == ui::VAlign::Center) top = box.minY() + (box.size.height + blockHeight) / 2;
    if (style.vAlign == ui::VAlign::Bottom) top = box.minY() + blockHeight;
    // This is the result when the layout has no lines; otherwise each line overwrites it, even one
    // without a texture.
    Vec2 end(box.minX(), top - lineHeight);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float x = box.minX();
        if (style.hAlign == ui::HAlign::Center) x = box.minX() + (box.size.width - widths[i]) / 2;
        if (style.hAlign == ui::HAlign::Right) x = box.maxX() - widths[i];
        const float y = top - lineHeight * static_cast<float>(i + 1);
        end = {x + widths[i], y};
        const FontLibrary::Line line = ctx.fonts.line(ctx.canvas.sdl(), lines[i], px);
        if (!line.texture) continue;
        const float w = static_cast<float>(line.width) / scale, h = static_cast<float>(line.height) / scale;
        // The texture hangs from the top of its line: 20 high in a line of 24, it starts 4 above
        // the line's bottom edge.
        ctx.canvas.drawPicture(line.texture,
                               Rect(0, 0, static_cast<float>(line.width), static_cast<float>(line.height)),
                               world, Rect(x, y + lineHeight - h, w, h), style.color, opacity);
    }
    return end;
}

}  // namespace eng::sdl

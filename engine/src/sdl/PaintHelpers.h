#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Painter.h"
#include "eng/ui/LayoutDesc.h"
#include "eng/ui/Rgb.h"

namespace eng::sdl {

inline Tint tintOf(const ui::Rgb& c) {
    return {c.r, c.g, c.b};
}

// A cache picture over a rectangle: stretched, or nine-slice with insets.
void drawStretched(PaintContext& ctx, const TexturePtr& texture, const Affine& world, const Rect& target,
                   const std::optional<ui::Insets>& insets, const Tint& tint, float opacity);
// The same by asset name, through the texture cache.
void drawStretched(PaintContext& ctx, const std::string& image, const Affine& world, const Rect& target,
                   const std::optional<ui::Insets>& insets, const Tint& tint, float opacity);

struct TextStyle {
    float fontSize = 20;
    ui::HAlign hAlign = ui::HAlign::Left;
    ui::VAlign vAlign = ui::VAlign::Top;
    Tint color;
    bool wrap = true;
};

// A text within an area of node space; a zero area takes the text's own
// size placed by the node's anchor. Returns the right end of the last line
// (where a caret goes).
Vec2 drawText(PaintContext& ctx, const Node& node, const std::string& text, const Affine& world,
              const Rect& area, const TextStyle& style, float opacity);

}  // namespace eng::sdl

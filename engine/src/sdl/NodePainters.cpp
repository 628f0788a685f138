/*
 * Picks the drawing routine for a node by trying dynamic casts in a fixed order. The first match
 * wins, so a class that fits two branches is painted by the earlier one. Sprites and menu images
 * are stretched whole over the content rectangle, with no insets and the default tint.
 */
#include "NodePainters.h"

#include "PaintHelpers.h"
#include "WidgetPainters.h"
#include "eng/Node.h"
#include "eng/Sprite.h"
#include "eng/particles/ParticleSystem.h"
#include "eng/skeleton/Armature.h"
#include "eng/ui/Menu.h"
#include "eng/ui/Widget.h"

namespace eng::sdl {

void paintNode(Node& node, PaintContext& ctx, const Affine& world, float opacity) {
    if (auto* w = dynamic_cast<ui::Widget*>(&node)) {
        paintWidget(*w, ctx, world, opacity);
    } else if (auto* s = dynamic_cast<Sprite*>(&node)) {
        if (s->texture())
            drawStretched(ctx, s->texture(), world, node.getContentRect(), std::nullopt, {}, opacity);
    } else if (auto* item = dynamic_cast<ui::MenuItemImage*>(&node)) {
        drawStretched(ctx, item->currentImage(), world, node.getContentRect(), std::nullopt, {}, opacity);
    } else if (auto* p = dynamic_cast<ParticleSystem*>(&node)) {
        paintParticles(*p, ctx, world, opacity);
    } else if (auto* a = dynamic_cast<Armature*>(&node)) {
        paintArmature(*a, ctx, world, opacity);
    }
}

}  // namespace eng::sdl

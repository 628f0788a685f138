#pragma once

#include "Painter.h"

namespace eng {
class Armature;
class ParticleSystem;
namespace ui {
class Widget;
}
}  // namespace eng

namespace eng::sdl {

// One widget alone, by its type (children are the walk's).
void paintWidget(ui::Widget& widget, PaintContext& ctx, const Affine& world, float opacity);
// The figure's parts on their bones, as the current animation stands.
void paintArmature(Armature& figure, PaintContext& ctx, const Affine& world, float opacity);
// The emitter's particles as they stand (they move with the frame).
void paintParticles(ParticleSystem& emitter, PaintContext& ctx, const Affine& world, float opacity);

}  // namespace eng::sdl

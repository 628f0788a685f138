#pragma once

#include "eng/skeleton/Armature.h"

namespace figure {

// The figure of that number from "npc/<number>/": an armature named by the
// number, standing on its anchor at the bottom centre, playing "rest".
eng::Ptr<eng::Armature> Create(int number);

// The height, in design pixels, of a look shown at scale 1 on a screen.
// The screens' scales are meant for looks of this size; our figures are
// drawn taller, so each is sized down to it first.
inline constexpr float kLookHeight = 100;

// A look for a screen: a holder named by the number, scaled (scaleX,
// scaleY), around the figure sized to kLookHeight and standing at the
// holder's origin.
eng::Ptr<eng::Node> Look(int number, float scaleX, float scaleY);

}  // namespace figure

#pragma once

// Per special move: the skill requirements in the order they are tested and
// the effect of a move paid with inner force.
#include <string>

#include "battle/TrickEffects.h"

namespace trick {

// The effective level of a skill in a slot of at least least; kHolds only
// asks that the slot holds the skill.
struct Need {
    int slot, skill, least;
};
constexpr int kHolds = -1;
constexpr int kMaxNeeds = 3;

struct Row {
    Need needs[kMaxNeeds];
    Effect effect;  // null for a spell
};

const Row& RowOf(int trick);

// The first requirement the acting side fails, as its refusal; "" when all
// pass, with e the level the first one tested.
std::string CheckNeeds(int trick, int side, int& e);

}  // namespace trick

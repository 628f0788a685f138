#pragma once

// Rebuilds person slot 179 as a new roaming villain, stronger with every
// villain of the series (c placed before him) and in the second tier (s).
namespace villain {

// Name, goods, row and skills from a template drawn from the villain list,
// sized to the player.
void Build(int c, int s);
// The bounty's experience and potential, into their story words.
void SetRewards(int placed);

}  // namespace villain

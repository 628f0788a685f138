#pragma once

#include "data/ErrandRecord.h"

// Steps the errand givers share.
namespace errands {

// When any errand waits to be paid, shows that the player should go to the
// prize giver first and returns true.
bool SendsToPrizeGiverFirst();
// The sound of an errand or a bounty being handed out.
void PlayHandOutSound();
// Starts the errand at the target with its reward fixed.
void HandOut(const ErrandRecord& errand, int target, int reward);
// Marks a done errand claimable and sends the player to the prize giver.
void MakeClaimable(const ErrandRecord& errand);
// The visit and fetch reward: up to three times comprehension, at least 5.
int SmallReward();

}  // namespace errands

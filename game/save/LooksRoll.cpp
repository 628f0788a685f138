/*
 * Rolls the player's looks from attributes and inner force, and marks the roll in the story words
 * so that a valid result stays.
 */
#include "save/LooksRoll.h"

#include <algorithm>

#include "battle/VBattle.h"
#include "data/StoryWords.h"
#include "data/VCore.h"
#include "data/VPlayer.h"

namespace {
constexpr int kAdultTime = 4096;  // age 16
constexpr int kMaxLooks = 12;
}  // namespace

bool RollLooks() {
    const bool rolled = VCore::SaveStory[SaveWord::LooksRolled] != 0;
    const bool inRange = VPlayer::Appearance >= 0 && VPlayer::Appearance <= kMaxLooks;
    if (VPlayer::Time < kAdultTime || (rolled && inRange)) return false;
    int v = VPlayer::GetGENGU() + VPlayer::MaxFP / 500 + VPlayer::GetWUXING() - VPlayer::GetBILI();
    // Half the sum is certain and the rest is chance: a sum of 20 gives 10 plus Random(10), later
    // capped at 12.
    v = v / 2 + VBattle::Random(v / 2);
    if (VPlayer::Food < 100 || VPlayer::Water < 100) v -= VBattle::Random(3);
    VPlayer::Appearance = std::clamp(v, 0, kMaxLooks);
    VCore::SaveStory[SaveWord::LooksRolled] = 1;
    return true;
}

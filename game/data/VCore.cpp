/*
 * Holds both story word arrays, zero from the start and again after Reset.
 */
#include "data/VCore.h"

#include <algorithm>
#include <iterator>

int VCore::SaveStory[StoryWords] = {};
int VCore::RamStory[StoryWords] = {};

void VCore::Reset() {
    std::fill(std::begin(SaveStory), std::end(SaveStory), 0);
    std::fill(std::begin(RamStory), std::end(RamStory), 0);
}

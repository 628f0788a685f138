#pragma once

#include "data/NPCPropertyRow.h"

// The pristine copies of every person (0..179): a revived person, and the
// whole cast at a new game, start again from these.
class VNPC {
  public:
    static constexpr int Count = 180;
    static constexpr int GoodsPerPerson = 5;
    // Word 0 the count of pairs, then (skill, level) pairs.
    static constexpr int SkillWords = 48;
    static constexpr int MaxSkillPairs = (SkillWords - 1) / 2;
    // The low bits of a goods entry hold the goods number.
    static constexpr int GoodsMask = 127;
    // The slot the bounty errand rebuilds for the roaming villain.
    static constexpr int Villain = 179;

    static const NPCPropertyRow NPCProperties[Count];
    static const int NPCGoods[Count][GoodsPerPerson];
    static const int NPCSkills[Count][SkillWords];
    static const char* const NPCNames[Count];

    static bool IsPerson(int npc) { return npc >= 0 && npc < Count; }
};

#pragma once

// The small records shared by the player, the people tables and the battle.
// Plain integer records, so they copy straight into and out of saves and
// battle records.

struct GoodsSlot {
    int goods;  // goods number, 0 = empty slot
    int worn;   // 1 while worn or wielded
    int count;

    static constexpr GoodsSlot Empty() { return {0, 0, 0}; }
};

struct SkillSlot {
    int skill;  // skill number, 255 = empty slot
    int level;
    int points;  // gathered toward the next level
    int spare;   // always 0
    int need;    // points needed for the next level, 0 = not yet rolled

    static constexpr SkillSlot Empty() { return {255, 0, 0, 0, 0}; }
};

struct SkillPair {
    int skill;  // 255 = none
    int level;

    static constexpr SkillPair Empty() { return {255, 0}; }
};

struct ShowListEntry {
    int value;  // a slot index or a goods number
    int flag;   // worn or in-use flag, or a count

    static constexpr ShowListEntry Cleared() { return {255, 255}; }
};

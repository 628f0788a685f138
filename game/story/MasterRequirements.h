#pragma once

#include <vector>

// One test a sect master puts to a player who asks to be taken.
struct MasterRequirement {
    enum class Measure {
        MaxFP,
        MaxMP,
        Strength,
        Agility,
        Comprehension,
        BaseComprehension,  // without the bonus of letters or a weapon
        Constitution,
        Looks,
        Male,         // 1 for a male player, else 0
        Skill,        // the level of skill
        SkillAndBase  // VTeach::GetSkillLevel(skill, baseSkill)
    };
    Measure measure;
    // Refused when the measure lies above limit, else when it lies below.
    bool refusedAbove;
    int limit;
    int refusal;  // the dialog text that refuses
    int skill = 255;
    int baseSkill = 255;
};

struct Master {
    int npc;
    int sect;
    int accepts;                                  // the dialog text that accepts
    std::vector<MasterRequirement> requirements;  // tested in this order
};

// The master's row; null for anyone who is not one of the 24 masters.
const Master* FindMaster(int npc);

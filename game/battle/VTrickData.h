#pragma once

#include <string>

// The special moves and spells: which a side may use, their names and costs,
// and performing one for the acting side.
class VTrickData {
  public:
    static constexpr int Count = 39;
    static constexpr int FirstSpell = 11;
    static constexpr int LastSpell = 22;
    static const std::string TricksName[Count];
    // Inner force for the special moves, magic for the spells.
    static const int UsePoint[Count];
    // The refusal while a timed state the move needs is still active.
    static const std::string frequency;

    // Fills the side's VBattle::PlayersTricks.
    static void LoadTricks(int side);
    // Performs a special move for the acting side: "" when done, else the
    // refusal text with nothing paid.
    static std::string DoTrick(int trick);
    // The level of a skill in a battle slot with half its base pair; 0 when
    // the slot holds another skill.
    static int GetSkillLevel(int side, int slot, int skill);
    // The effective level when the slot holds the skill at least at that
    // level, else -1.
    static int CheckSkillLevel(int side, int slot, int skill, int least);
    // "你的" + the skill's name + "修为不够"; "你的武功修为不够" for a
    // number that is no skill.
    static std::string NotEnoughLevel(int skill);
    // Casts spell 11..22 and pays its magic; called by DoTrick.
    static std::string MagicTricks(int caster, int target, int spell);
    // The spell hit chance in percent.
    static int CalmzMagic(int caster, int target, int level);
    // The damage of one spell cast.
    static int CalhmMagic(int caster, int target, int divisor, int level);
};

#pragma once

#include <string>

// The skill and move tables. Skills 0..53, moves 0..252 in 39 move groups.
class VSkillData {
  public:
    static constexpr int Count = 54;
    static constexpr int MoveCount = 253;
    static constexpr int MoveColumns = 16;
    static constexpr int MoveGroups = 39;
    // Skills 0..9 are the base skills, never put into use; 9 is letters.
    static constexpr int LastBaseSkill = 9;
    static constexpr int Letters = 9;

    // Skill kinds: the index into VPlayer::UsedSkills and the battle slot.
    static constexpr int KindUnarmed = 0;
    static constexpr int KindWeapon = 1;
    static constexpr int KindLightness = 2;
    static constexpr int KindInner = 3;
    static constexpr int KindParry = 4;
    static constexpr int KindLetters = 5;
    static constexpr int KindSpell = 6;

    static const std::string SkillName[Count];
    static const int SkillSort[Count];
    // Weapon class a skill is used with, 0 for none.
    static const int SkillWeapon[Count];
    // Base skill of each kind; 255 where the kind has none.
    static const int BaseSkills[8];
    // Base skill by weapon class; 255 for classes without one.
    static const int WeaponBaseSkill[17];
    // Group g holds the moves MovesSplit[g] .. MovesSplit[g + 1] - 1.
    static const int MovesSplit[MoveGroups + 1];
    // (lightness skill, move group) pairs.
    static const int qgMovesSkillSplit[8][2];
    // (attack skill, move group) pairs.
    static const int attackMovesSkillSplit[26][2];
    // Column 0 least level, 1 defence factor, 3..5 critical, hit and parry
    // (signed 8-bit stored as 0..255), 6 wound, 7 damage.
    static const int MovesProperties[MoveCount][MoveColumns];

    // True for a number that may index the skill tables.
    static bool IsSkill(int skill) { return skill >= 0 && skill < Count; }
    // True for a skill number above the base skills.
    static bool IsSpecialSkill(int skill) { return skill > LastBaseSkill && skill < Count; }

    // Narration texts. Special-move texts run to 101 (the shadow clone's
    // nullify text); harm texts 0..57.
    static constexpr int TricksScriptCount = 102;
    static constexpr int HarmScriptCount = 58;
    // Start offsets in "default/2.bin", "default/3.bin" and "default/4.bin"; generated.
    static const int MovesScriptPos[MoveCount + 1];
    static const int TricksScriptPos[TricksScriptCount + 1];
    static const int HarmScriptPos[HarmScriptCount + 1];
    static std::string GetMoveScript(int move);
    static std::string GetTricksScript(int id);
    static std::string GetHarmScipt(int id);
};

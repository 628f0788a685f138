#pragma once

#include "battle/Rand48.h"
#include "data/PlayerRecords.h"

class DiceSource;

// The battle engine. Everything lives in static members for the length of one
// battle; nothing of it is saved.
class VBattle {
  public:
    // --- Shared dice, rolled by every rule of the game ---
    // A uniform draw 0..n-1; 0 without a draw when n is 0 or less.
    static int Random(int n);
    // True with that percent chance; no draw at 0 or less and at 100 or more.
    static bool Probability(int percent);
    // Seeds the generator (the battle start does, from the clock).
    static void SeedDice(int seed);
    // Replaces the generator by another source; nullptr puts it back.
    static void SetDiceSource(DiceSource* source);
    static Rand48 Dice;

    // --- Battle state read outside battles ---
    // 1 from the start of a battle until the battle screen has closed.
    static int IsBattleNow;
    // Worn goods of the person being loaded, by body slot; entry 15 the weapon.
    static int NPCUsedGoods[16];
    // The person's skills by battle slot.
    static SkillPair NPCUsedSkills[8];

    // Carries a change of the player's worn goods into a running battle;
    // nothing outside one.
    static void UpdateUsedGoods();

    // Back to program-start values.
    static void Reset();

  private:
    static DiceSource* diceSource;
};

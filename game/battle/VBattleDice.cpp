/*
 * Supplies the dice: Random draws from the replacement source when one is set, otherwise from the
 * seeded generator, and Probability builds on it.
 */
#include "battle/DiceSource.h"
#include "battle/VBattle.h"

Rand48 VBattle::Dice;
DiceSource* VBattle::diceSource = nullptr;

int VBattle::Random(int n) {
    if (n <= 0) return 0;
    if (diceSource) return diceSource->Draw(n);
    return Dice.Next() % n;
}

bool VBattle::Probability(int percent) {
    if (percent <= 0) return false;
    if (percent >= 100) return true;
    // 15 percent wins on 0..149 of 0..999.
    return Random(1000) < 10 * percent;
}

void VBattle::SeedDice(int seed) {
    Dice.Seed(seed);
}

void VBattle::SetDiceSource(DiceSource* source) {
    // Only the pointer is kept; the source must outlive its use.
    diceSource = source;
}

/*
 * Answers VBattle's draws from a queue, hooked in by the constructor and unhooked by the
 * destructor; two must not overlap, as the first to go would unhook the other.
 */
#include "ScriptedDice.h"

#include <algorithm>

#include "battle/VBattle.h"

ScriptedDice::ScriptedDice(std::initializer_list<int> values) : script_(values) {
    VBattle::SetDiceSource(this);
}

ScriptedDice::~ScriptedDice() {
    VBattle::SetDiceSource(nullptr);
}

void ScriptedDice::Push(std::initializer_list<int> values) {
    script_.insert(script_.end(), values);
}

void ScriptedDice::Push(const std::vector<int>& values) {
    script_.insert(script_.end(), values.begin(), values.end());
}

int ScriptedDice::Draw(int n) {
    draws_.push_back(n);
    if (script_.empty()) return 0;
    const int value = script_.front();
    script_.pop_front();
    // Needs n of at least 1; a scripted 5 with n 3 gives 2.
    return std::clamp(value, 0, n - 1);
}

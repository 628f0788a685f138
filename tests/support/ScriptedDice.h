#pragma once

#include <deque>
#include <initializer_list>
#include <vector>

#include "battle/DiceSource.h"

// Takes the place of the shared dice while it lives: answers each draw with
// the next scripted value (0 once the script has run out, and held below the
// draw's bound) and records the bound of every draw.
class ScriptedDice : public DiceSource {
  public:
    explicit ScriptedDice(std::initializer_list<int> values = {});
    ~ScriptedDice() override;
    ScriptedDice(const ScriptedDice&) = delete;
    ScriptedDice& operator=(const ScriptedDice&) = delete;

    // Appends values to the script.
    void Push(std::initializer_list<int> values);
    void Push(const std::vector<int>& values);
    int Draw(int n) override;

    // The bound of every draw so far, in order.
    const std::vector<int>& Draws() const { return draws_; }

  private:
    std::deque<int> script_;
    std::vector<int> draws_;
};

#pragma once

// What the special-move and spell tests share: side A (0) casts at side B
// (1), and a case is one move tried on blank sides under scripted dice.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BattleTest.h"
#include "ScriptedDice.h"
#include "battle/VTrickData.h"

using Told = std::vector<std::pair<int, int>>;  // {kind, id}

// The texts the action under construction tells, in order.
inline Told told() {
    Told out;
    for (const auto& t : queuedTriples())
        if (t[0] < 0) out.push_back({~t[0], t[1]});
    return out;
}

struct DiceCase {
    std::string name;
    int trick;
    std::function<void()> setup;
    std::vector<int> dice;
    std::string result;
    Told told;  // empty: not compared
    std::vector<int> draws;
    std::function<void()> check;
};

// Side A casts; every move is tried on fresh sides.
class TrickTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        VBattle::CurrentPlayer = 0;
    }
    // Blank sides with 1000 in A's `purse` word (what the moves are paid
    // with), then the case's own setup; the move is made under its dice.
    static void tryByTheDice(const DiceCase& c, int purse) {
        SCOPED_TRACE(c.name);
        blankSides();
        VBattle::InitSndMsg();
        A()[purse] = 1000;
        c.setup();
        ScriptedDice dice;
        dice.Push(c.dice);
        EXPECT_EQ(VTrickData::DoTrick(c.trick), c.result);
        if (!c.told.empty()) {
            EXPECT_EQ(told(), c.told);
        }
        EXPECT_EQ(dice.Draws(), c.draws);
        if (c.check) c.check();
    }
};

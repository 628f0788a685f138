#pragma once

#include <gtest/gtest.h>

#include "data/GameReset.h"

// Base of every game test: the whole game state is at its program-start
// values when a test begins, and nothing of it leaks into the next test.
class GameTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetGameState(); }
    void TearDown() override { ResetGameState(); }
};

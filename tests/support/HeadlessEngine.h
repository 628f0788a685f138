#pragma once

#include "TestKit.h"

// Base's fixture on a fresh headless engine for each test, stopped
// afterwards.
template <class Base>
class HeadlessEngineTest : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        tk::startEngine();
    }
    void TearDown() override {
        tk::stopEngine();
        Base::TearDown();
    }
};

#pragma once

#include <string>

#include "GameTest.h"
#include "eng/Assets.h"

// A game test that reads the real assets the build wrote, and gives the
// asset root back as it found it.
class RealAssetsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        savedRoot_ = eng::Assets::root();
        eng::Assets::setRoot(VORNA_ASSET_DIR);
    }
    void TearDown() override {
        eng::Assets::setRoot(savedRoot_);
        GameTest::TearDown();
    }

  private:
    std::string savedRoot_;
};

#pragma once

#include <string>
#include <vector>

#include "GameAssets.h"
#include "GameTest.h"
#include "eng/Assets.h"

// A game test that reads the real assets the build wrote, and gives the
// asset folders back as it found them.
class RealAssetsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        savedRoots_ = eng::Assets::roots();
        eng::Assets::setRoots(gameAssetFolders());
    }
    void TearDown() override {
        eng::Assets::setRoots(savedRoots_);
        GameTest::TearDown();
    }

  private:
    std::vector<std::string> savedRoots_;
};

#include <gtest/gtest.h>

#include "MapScriptKit.h"
#include "ScriptedDice.h"
#include "story/Dancing.h"
#include "story/Shot.h"

namespace {

// No map event starts the training games yet, so these hosts open one on
// map 0 and play the script named in VORNA_GAME_SCRIPT against it.
class TrainingGameScript : public MapScriptTest {
  protected:
    bool PlayOnMapZero(const std::function<void()>& open) {
        return MapScriptTest::PlayOnMapZero("VORNA_GAME_SCRIPT", open);
    }
    std::vector<int> reports;
};

TEST_F(TrainingGameScript, Dance) {
    // The second arrow points right.
    ScriptedDice dice({3});
    if (!PlayOnMapZero([this] {
            Dancing::gameCallBack = [this](int code) { reports.push_back(code); };
            Dancing::Enter();
        }))
        GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(reports, std::vector<int>{-1}) << "the exit was tapped";
    EXPECT_EQ(Dancing::score, 6) << "two hits";
}

TEST_F(TrainingGameScript, Ball) {
    if (!PlayOnMapZero([this] {
            Shot::gameCallBack = [this](int code) { reports.push_back(code); };
            Shot::Enter();
        }))
        GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(reports, std::vector<int>{-1}) << "the exit was tapped";
    EXPECT_EQ(Shot::score, 15) << "one hit";
}

}  // namespace

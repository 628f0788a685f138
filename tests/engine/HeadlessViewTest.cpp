#include <gtest/gtest.h>

#include "TestKit.h"
#include "eng/Director.h"
#include "eng/HeadlessBackend.h"

using HeadlessView = tk::EngineTest;

// The headless view is as large as whatever design space the program chose,
// so touches land where they would in a window of that size.
TEST_F(HeadlessView, IsAsLargeAsTheDesignSpace) {
    EXPECT_EQ(tk::backend().frameSize(), eng::kDefaultDesignSize);
    director().setDesignResolution(960, 540, eng::ResolutionPolicy::ExactFit);
    EXPECT_EQ(tk::backend().frameSize(), eng::Size(960, 540));
}

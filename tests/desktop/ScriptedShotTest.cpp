#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "eng/sdl/Image.h"

// Checks the screenshots a scripted run of the game wrote (CTest runs this
// after the run, naming the files in VORNA_SHOTS).
TEST(ScriptedShot, ScreenshotsHaveTheDesignSizeAndShowSomething) {
    const char* files = std::getenv("VORNA_SHOTS");
    if (!files) GTEST_SKIP() << "only after a scripted run";
    std::string list = files;
    std::size_t start = 0;
    int checked = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const std::string file = list.substr(start, end - start);
        start = end + 1;
        if (file.empty()) continue;
        const eng::sdl::Image image = eng::sdl::loadPicture(file);
        ASSERT_FALSE(image.empty()) << file;
        EXPECT_EQ(image.width, 1280) << file;
        EXPECT_EQ(image.height, 720) << file;
        std::set<std::uint32_t> colours(image.pixels.begin(), image.pixels.end());
        EXPECT_GT(colours.size(), 16u) << file << " is nearly uniform";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "eng/Assets.h"
#include "eng/sdl/Image.h"

// Pictures written for a test into a folder of its own, which becomes the
// asset folder while the test runs.
class TestPictures {
  public:
    TestPictures() : saved_(eng::Assets::root()) {
        folder_ = ::testing::TempDir() + "vorna-desktop-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string command = "mkdir -p '" + folder_ + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        eng::Assets::setRoot(folder_);
    }
    ~TestPictures() { eng::Assets::setRoot(saved_); }

    // A picture painted pixel by pixel (x from the left, y from the top).
    std::string add(const std::string& name, int w, int h,
                    const std::function<std::uint32_t(int, int)>& paint) {
        eng::sdl::Image image;
        image.width = w;
        image.height = h;
        image.pixels.resize(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.pixels[static_cast<std::size_t>(y) * w + x] = paint(x, y);
        const auto slash = name.rfind('/');
        if (slash != std::string::npos) {
            const std::string command = "mkdir -p '" + folder_ + "/" + name.substr(0, slash) + "'";
            EXPECT_EQ(std::system(command.c_str()), 0);
        }
        std::string error;
        EXPECT_TRUE(eng::sdl::savePng(image, folder_ + "/" + name, error)) << error;
        return name;
    }
    const std::string& folder() const { return folder_; }

  private:
    std::string saved_;
    std::string folder_;
};

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng::sdl {

// A captured frame: rows top to bottom, each pixel 0xAARRGGBB.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool empty() const { return pixels.empty(); }
};

// Writes a PNG; false with a reason otherwise.
bool savePng(const Image& image, const std::string& file, std::string& error);
// Reads a PNG (any picture SDL_image reads); empty on failure.
Image loadPicture(const std::string& file);

}  // namespace eng::sdl

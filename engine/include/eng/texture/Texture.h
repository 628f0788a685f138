#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/Geometry.h"

namespace eng {

// A picture known by its asset name. Headless runs only know its size; a
// drawing back end hangs its decoded pixels or GPU handle on it.
class Texture {
  public:
    Texture(std::string name, int width, int height)
        : name_(std::move(name)), width_(width), height_(height) {}

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void setBackendData(std::shared_ptr<void> data) { backendData_ = std::move(data); }
    const std::shared_ptr<void>& backendData() const { return backendData_; }

  private:
    std::string name_;
    int width_;
    int height_;
    std::shared_ptr<void> backendData_;
};

using TexturePtr = std::shared_ptr<Texture>;

// The picture's size in pixels; 0 x 0 for no texture.
Size textureSize(const TexturePtr& texture);

// Turns a picture file's bytes into a texture; null when the bytes are not a
// picture it can read. Runs on the cache's loader thread, so it must not touch
// main-thread state.
using TextureDecoder =
    std::function<TexturePtr(const std::string& name, const std::vector<std::uint8_t>& bytes)>;

// The headless decoder: the size from the PNG header, no pixels.
TexturePtr decodePngHeaderOnly(const std::string& name, const std::vector<std::uint8_t>& bytes);

}  // namespace eng

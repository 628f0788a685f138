#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace artgen {

// One picture: its asset name, its size, what paints it and its samples
// per pixel (4 with alpha; fewer for opaque or grey backdrops).
struct Picture {
    const char* name;
    int width, height;
    std::function<void(Canvas&)> paint;
    int samples = 4;
};

// Paints and writes every picture under the asset folder; false (with a
// message on stderr) when one cannot be written.
bool writePictures(const std::vector<Picture>& pictures, const std::string& assetDir);

}  // namespace artgen

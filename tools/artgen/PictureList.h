#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace artgen {

// One picture: its asset name, its size and what paints it.
struct Picture {
    const char* name;
    int width, height;
    std::function<void(Canvas&)> paint;
};

// Paints and writes every picture under the asset folder; false (with a
// message on stderr) when one cannot be written.
bool writePictures(const std::vector<Picture>& pictures, const std::string& assetDir);

}  // namespace artgen

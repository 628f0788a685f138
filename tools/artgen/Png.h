#pragma once

#include <string>

#include "Canvas.h"

namespace artgen {

// Writes the canvas as an 8-bit RGBA PNG, creating missing folders; false on failure.
bool writePng(const Canvas& canvas, const std::string& path);

}  // namespace artgen

#pragma once

#include <string>

#include "Canvas.h"

namespace artgen {

// Writes the canvas as an 8-bit RGBA PNG, creating missing folders; false,
// with a message on stderr, on failure.
bool writePng(const Canvas& canvas, const std::string& path);

}  // namespace artgen

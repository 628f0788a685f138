#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng::sdl {

// Width of a piece of UTF-8 text in the font in use.
using MeasureText = std::function<float(const std::string&)>;

// Lines of a text drawn within maxWidth: cut at every "\n", then wrapped
// greedily. Latin words move whole to the next line; Chinese characters may
// break anywhere; a word wider than the line is broken between characters.
// Blanks at a wrap are dropped. maxWidth <= 0 wraps nothing.
std::vector<std::string> wrapText(const std::string& text, float maxWidth, const MeasureText& measure);

}  // namespace eng::sdl

#pragma once

#include <functional>
#include <string>

namespace eng {
class Node;
}

// What the status, inventory and skills screens share: they grow in and
// shrink away on one node, and closing gives the main menu its buttons back.
namespace playerscreen {

inline constexpr float kScaleSeconds = 0.2f;
inline constexpr float kSmallScale = 0.1f;

// Grows node from the small scale to full size, then runs grown.
void GrowIn(eng::Node& node, std::function<void()> grown = nullptr);
// Shrinks node, of the oldest layer of that name, then removes the layer
// and gives the main menu back.
void ShrinkAway(const std::string& layerName, eng::Node& node);

}  // namespace playerscreen

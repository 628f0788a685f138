#pragma once

#include <string>

namespace eng {

class Node;

// True when a node of this tree that is visible, with all its ancestors,
// shows the picture (a sprite's, an image view's, a button's current look, a
// panel's background).
bool showsPicture(const Node& root, const std::string& file);

}  // namespace eng

#pragma once

#include <string>

namespace eng {

class Node;

// The picture file a node shows now (a sprite's, an image view's, a button's
// current look, a panel's background); empty for nodes without one.
std::string pictureOf(const Node& node);

// True when a node of this tree that is visible, with all its ancestors,
// shows the picture.
bool showsPicture(const Node& root, const std::string& file);

}  // namespace eng

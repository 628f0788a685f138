#pragma once

#include <string>

namespace eng {

class Node;

// A node by a path of direct-child names ("layer_dialog/Panel_container/Text_1")
// below root. Null when a step is missing; `failure` then says which one.
Node* findByPath(Node* root, const std::string& path, std::string* failure = nullptr);

}  // namespace eng

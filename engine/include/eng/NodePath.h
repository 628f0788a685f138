#pragma once

#include <string>

namespace eng {

class Node;

// The one node-path lookup: a path of direct-child names below root,
// "layer_dialog/Panel_container/Text_1", each step the first child of that
// name. Empty steps name no child and are passed over, as in file paths:
// "a//b" is "a/b", "a/" is "a", and the empty path is root itself (node
// names are never empty in a path, and an unnamed child is never found by
// one). On a miss the result is
// null and `failure` (when given) says which step failed and where:
// no node "Text_1" under "layer_dialog/Panel_container".
Node* findByPath(Node* root, const std::string& path, std::string* failure = nullptr);

}  // namespace eng

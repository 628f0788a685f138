/*
 * Resolves a slash-separated path of child names from a starting node, and describes the first
 * step that fails if the caller wants to know.
 */
#include "eng/NodePath.h"

#include "eng/Node.h"
#include "eng/Scene.h"

namespace eng {

namespace {
std::string placeOf(const Node& root, const std::string& walked) {
    if (!walked.empty()) return "\"" + walked + "\"";
    if (dynamic_cast<const Scene*>(&root)) return "the scene";
    return root.getName().empty() ? "the starting node" : "\"" + root.getName() + "\"";
}
}  // namespace

// Empty steps are skipped, so /a//b/ equals a/b and an empty path returns root. If c is missing in
// a/b/c, the message names c under "a/b". On success failure is left unchanged.
Node* findByPath(Node* root, const std::string& path, std::string* failure) {
    if (!root) {
        if (failure) *failure = "no node to start from";
        return nullptr;
    }
    Node* node = root;
    std::string walked;
    std::string::size_type start = 0;
    while (start < path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string step = path.substr(start, end - start);
        // After the last step this lies beyond path.size(), which ends the loop.
        start = end + 1;
        if (step.empty()) continue;
        Node* next = node->getChildByName(step);
        if (!next) {
            if (failure) *failure = "no node \"" + step + "\" under " + placeOf(*root, walked);
            return nullptr;
        }
        walked += (walked.empty() ? "" : "/") + step;
        node = next;
    }
    return node;
}

}  // namespace eng

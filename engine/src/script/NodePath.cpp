/*
 * Walks a slash-separated path of child names down from a root node, and an empty path gives the
 * root itself. On failure it returns null and, if the caller passed a string, says which step was
 * missing.
 */
#include "eng/script/NodePath.h"

#include "eng/Node.h"

namespace eng {

Node* findByPath(Node* root, const std::string& path, std::string* failure) {
    Node* node = root;
    std::string walked;
    std::string::size_type start = 0;
    while (node && start < path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string step = path.substr(start, end - start);
        Node* next = node->getChildByName(step);
        if (!next) {
            if (failure)
                *failure =
                    "no node \"" + step + "\" under " + (walked.empty() ? "the scene" : "\"" + walked + "\"");
            return nullptr;
        }
        walked += (walked.empty() ? "" : "/") + step;
        node = next;
        // Skips the slash: in "menu/play" the first step ends at 4 and the next starts at 5.
        start = end + 1;
    }
    if (!node && failure) *failure = "no scene is running";
    return node;
}

}  // namespace eng

/*
 * Searches a node tree depth first for a visible node that shows a given picture file. A hidden
 * node ends the search of its whole branch.
 */
#include "eng/script/PicturesShown.h"

#include "eng/Sprite.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Menu.h"
#include "eng/ui/Panel.h"

namespace eng {

namespace {

// The picture file a node shows now; empty for nodes without one.
std::string pictureOf(const Node& node) {
    // The first matching type answers, so the order matters for a class that fits several. A
    // sprite without a texture counts as showing nothing, even if it has a file name.
    if (auto* s = dynamic_cast<const Sprite*>(&node)) return s->texture() ? s->file() : "";
    if (auto* b = dynamic_cast<const ui::Button*>(&node)) return b->currentImage();
    if (auto* v = dynamic_cast<const ui::ImageView*>(&node)) return v->image();
    if (auto* p = dynamic_cast<const ui::Panel*>(&node)) return p->backgroundImage();
    if (auto* m = dynamic_cast<const ui::MenuItemImage*>(&node)) return m->currentImage();
    return "";
}

}  // namespace

bool showsPicture(const Node& root, const std::string& file) {
    if (!root.isVisible()) return false;
    // The names must be equal character for character. An empty file name would match a visible
    // node without a picture.
    if (pictureOf(root) == file) return true;
    for (const auto& child : root.getChildren())
        if (showsPicture(*child, file)) return true;
    return false;
}

}  // namespace eng

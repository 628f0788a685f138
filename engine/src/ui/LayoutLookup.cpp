/*
 * Finds a widget of an expected type by path and, when that fails, throws a LayoutError naming the
 * layout file and the node's place in it.
 */
#include "eng/ui/LayoutLookup.h"

#include "eng/NodePath.h"
#include "eng/ui/LayoutError.h"

namespace eng::ui {

LayoutPlace layoutPlaceOf(const Node* from, const std::string& path) {
    LayoutPlace place{"", path};
    for (const Node* n = from; n; n = n->getParent()) {
        auto* w = dynamic_cast<const Widget*>(n);
        if (w && !w->layoutFile().empty()) {
            place.file = w->layoutFile();
            return place;
        }
        // Names are put in front on the way up: from "row" inside "list", the path "icon" becomes
        // "row/icon", then "list/row/icon". The layout's root ends the climb before its own name
        // is added.
        place.path = n->getName() + (place.path.empty() ? "" : "/") + place.path;
    }
    // Not inside a loaded layout: the path as asked.
    return LayoutPlace{"", path};
}

Widget& findWidget(Node* from, const std::string& path, WidgetType type) {
    // Always throws; the Widget& return type only lets the checks below write return fail(...).
    auto fail = [&](const std::string& what) -> Widget& {
        LayoutPlace place = layoutPlaceOf(from, path);
        throw LayoutError((place.file.empty() ? std::string("(no layout)") : place.file) + ": node \"" +
                          place.path + "\" " + what);
    };
    if (!from) return fail("looked up from no node");
    std::string missing;
    Node* node = findByPath(from, path, &missing);
    if (!node) return fail("is missing (" + missing + ")");
    auto* widget = dynamic_cast<Widget*>(node);
    if (!widget) return fail(std::string("is not a widget (expected ") + widgetTypeName(type) + ")");
    if (widget->widgetType() != type)
        return fail(std::string("is a ") + widgetTypeName(widget->widgetType()) + ", not a " +
                    widgetTypeName(type));
    return *widget;
}

}  // namespace eng::ui

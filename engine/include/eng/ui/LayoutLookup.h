#pragma once

#include <string>

#include "eng/ui/Widget.h"

namespace eng::ui {

// The widget at a path of node names below from ("Panel_container/
// Panel_dialog/Text_dialog"), each step a direct child found by name. A
// missing node or one of another type is a programming error: it throws
// LayoutError naming the layout file and the path.
Widget& findWidget(Node* from, const std::string& path, WidgetType type);

template <class T>
T& find(Node* from, const std::string& path) {
    return static_cast<T&>(findWidget(from, path, T::kType));
}

// The layout file and the path from that layout's root for a lookup of path
// below from; the file is empty when from is not inside a loaded layout.
struct LayoutPlace {
    std::string file;
    std::string path;
};
LayoutPlace layoutPlaceOf(const Node* from, const std::string& path);

}  // namespace eng::ui

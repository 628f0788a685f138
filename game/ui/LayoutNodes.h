#pragma once

#include <string>
#include <vector>

#include "eng/ui/LayoutLookup.h"
#include "eng/ui/LayoutNodeRef.h"

// Every node the game looks up in a layout file, with the widget type it
// expects there. Screens add their nodes to the table and look them up
// through LayoutNodes::Get, which refuses a node the table does not list, so
// the layout content test (which checks every entry against the files in
// assets/) covers every lookup the game makes.
class LayoutNodes {
  public:
    static const std::vector<eng::ui::LayoutNodeRef>& Table();

    // The widget at path below from, inside a layout loaded by file name.
    // Throws eng::ui::LayoutError when the node is not in the table, or not
    // in the layout with that type.
    template <class T>
    static T& Get(eng::Node* from, const std::string& path) {
        CheckListed(from, path, T::kType);
        return eng::ui::find<T>(from, path);
    }

    static void CheckListed(const eng::Node* from, const std::string& path, eng::ui::WidgetType type);
};

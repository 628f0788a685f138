#pragma once

#include <string>
#include <vector>

#include "eng/ui/WidgetType.h"

namespace eng::ui {

// A node the code looks up in a layout: the layout's editor name, the path
// from its root and the widget type the code expects there.
struct LayoutNodeRef {
    const char* layout;
    const char* path;
    WidgetType type;
};

// Loads each layout of the table once and looks every node up; one message
// per problem, none when all are there with their types.
std::vector<std::string> checkLayoutNodes(const std::vector<LayoutNodeRef>& table);

}  // namespace eng::ui

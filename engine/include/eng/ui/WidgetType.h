#pragma once

#include <optional>
#include <string>

namespace eng::ui {

// The widget kinds a layout file can hold.
enum class WidgetType {
    Node,
    Panel,
    Button,
    Text,
    TextField,
    ImageView,
    ListView,
    PageView,
    LoadingBar,
    Slider
};

// The name used in layout files ("Panel", "Button", ...).
const char* widgetTypeName(WidgetType type);
std::optional<WidgetType> widgetTypeFromName(const std::string& name);

}  // namespace eng::ui

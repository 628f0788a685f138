/*
 * Translates widget types to names and back through one table, so both directions agree.
 */
#include "eng/ui/WidgetType.h"

#include <array>
#include <utility>

namespace eng::ui {

namespace {
// Raise the count with each new entry: a count too high leaves an entry with a null name, which
// the string comparison below cannot take.
constexpr std::array<std::pair<WidgetType, const char*>, 10> kNames{{
    {WidgetType::Node, "Node"},
    {WidgetType::Panel, "Panel"},
    {WidgetType::Button, "Button"},
    {WidgetType::Text, "Text"},
    {WidgetType::TextField, "TextField"},
    {WidgetType::ImageView, "ImageView"},
    {WidgetType::ListView, "ListView"},
    {WidgetType::PageView, "PageView"},
    {WidgetType::LoadingBar, "LoadingBar"},
    {WidgetType::Slider, "Slider"},
}};
}  // namespace

const char* widgetTypeName(WidgetType type) {
    for (const auto& [t, name] : kNames)
        if (t == type) return name;
    return "?";
}

std::optional<WidgetType> widgetTypeFromName(const std::string& name) {
    // The match is exact and case-sensitive, so "button" finds nothing.
    for (const auto& [t, n] : kNames)
        if (name == n) return t;
    return std::nullopt;
}

}  // namespace eng::ui

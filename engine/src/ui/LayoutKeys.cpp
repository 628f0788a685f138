/*
 * Says which keys a layout node may carry, by widget type. kCommon holds the keys shared by all
 * types and kByType the extra ones; allowedLayoutKeys merges them on its first call and then
 * returns references into that lasting table.
 */
#include "LayoutKeys.h"

#include <map>

namespace eng::ui {

namespace {
const std::set<std::string> kCommon{"type",    "name",         "tag",      "position", "anchor",
                                    "size",    "scale",        "rotation", "visible",  "z",
                                    "opacity", "touchEnabled", "children"};

// A key added here must also be read in NodeReader, or files could use it without effect. A type
// needs a row even when it has no extra keys, as Node does, because at() below throws
// std::out_of_range for a type it does not find.
const std::map<WidgetType, std::set<std::string>> kByType{
    {WidgetType::Node, {}},
    {WidgetType::Panel, {"backgroundColor", "backgroundOpacity", "image", "capInsets", "clipping"}},
    {WidgetType::Button,
     {"text", "fontSize", "color", "image", "imagePressed", "imageDisabled", "capInsets", "bright"}},
    {WidgetType::Text, {"text", "fontSize", "color", "hAlign", "vAlign"}},
    {WidgetType::TextField,
     {"text", "fontSize", "color", "placeholder", "passwordMode", "maxLength", "maxBytes"}},
    {WidgetType::ImageView, {"image", "capInsets"}},
    {WidgetType::ListView, {"clipping", "itemsMargin"}},
    {WidgetType::PageView, {"clipping"}},
    {WidgetType::LoadingBar, {"image", "percent", "direction"}},
    {WidgetType::Slider, {"image", "imageProgress", "imageThumb", "minimum", "maximum", "value"}},
};

std::map<WidgetType, std::set<std::string>> buildAllowed() {
    std::map<WidgetType, std::set<std::string>> all;
    for (const auto& [type, keys] : kByType) {
        all[type] = kCommon;
        all[type].insert(keys.begin(), keys.end());
    }
    return all;
}
}  // namespace

const std::set<std::string>& allowedLayoutKeys(WidgetType type) {
    static const auto all = buildAllowed();
    return all.at(type);
}

}  // namespace eng::ui

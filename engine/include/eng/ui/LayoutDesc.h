#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "eng/ui/Rgb.h"
#include "eng/ui/WidgetType.h"

namespace eng::ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class BarDirection { LeftToRight, RightToLeft };

struct LayoutVec {
    float x = 0;
    float y = 0;
};

using LayoutColor = Rgb;
using LayoutInsets = Insets;

// One node of a layout file as written, before any widget exists; the layout
// builder turns a tree of these into widgets. Fields a type does not use keep
// their defaults.
struct LayoutDesc {
    WidgetType type = WidgetType::Node;
    std::string name;
    int tag = -1;
    LayoutVec position;
    LayoutVec anchor;
    LayoutVec size;
    LayoutVec scale{1, 1};
    float rotation = 0;
    bool visible = true;
    int z = 0;
    int opacity = 255;
    bool touchEnabled = false;

    std::string text;
    float fontSize = 20;
    LayoutColor color;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;

    std::string image;  // picture, panel background, bar, button normal, slider track
    std::string imagePressed;
    std::string imageDisabled;
    std::string imageProgress;
    std::string imageThumb;
    std::optional<LayoutInsets> capInsets;

    std::optional<LayoutColor> backgroundColor;
    int backgroundOpacity = 255;
    bool clipping = false;
    bool bright = true;

    std::string placeholder;
    bool passwordMode = false;
    int maxLength = 0;
    int maxBytes = 0;

    float itemsMargin = 0;
    float percent = 0;
    BarDirection direction = BarDirection::LeftToRight;
    float minimum = 0;
    float maximum = 100;
    float value = 0;

    std::vector<LayoutDesc> children;
};

}  // namespace eng::ui

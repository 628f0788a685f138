#pragma once

#include <functional>
#include <string>

#include "data/ResultCallback.h"
#include "eng/Geometry.h"

namespace eng {
class Node;
namespace ui {
class Button;
class Panel;
}  // namespace ui
}  // namespace eng

// What the two training games share: a full-screen layer on top of the
// pop-up host that takes every touch, the player's figure on it, silent
// buttons, and the exit that reports -1.
namespace training {

// Opens the layout on the host as layerName and slides its container up from
// below the screen; the container takes every touch. Null without a host.
eng::ui::Panel* Open(const std::string& layout, const std::string& layerName);

// The player's figure, named "player", on the panel with its feet at `at`:
// twice its size on the map, mirrored, resting.
void AddFigure(eng::ui::Panel& panel, const eng::Vec2& at);

// "Text_point" of the panel shows the points.
void ShowPoints(eng::ui::Panel& panel, int points);

// act runs when a touch is released on the button; the games' buttons play
// no sound.
void OnRelease(eng::ui::Button& button, std::function<void()> act);

// Stops the panel's timers, removes the whole layer (the panel's parent) from
// the host and reports -1 through a copy of callback, which may start the
// next game.
void Exit(eng::ui::Panel& panel, const ResultCallback& callback);

}  // namespace training

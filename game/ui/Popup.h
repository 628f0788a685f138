#pragma once

#include <functional>
#include <string>

#include "data/ResultCallback.h"
#include "eng/Action.h"
#include "eng/Node.h"

namespace eng::ui {
class Button;
}

// What every pop-up shares: it opens on top of the host, is found again by
// its layer name ("layer_" + kind), takes every touch while it is open,
// closes once and then reports through its slot in VUI.
//
// A pop-up file returns at once without a host, stores its callback in its
// slot, plays its sound, opens with Open, fills its labels and wires its
// buttons with OnRelease, and closes with Close or CloseNextStep, whose
// `after` reports through Report. Its nodes, "Panel_container" included,
// are listed in the LayoutNodes table.
namespace popup {

inline constexpr const char* kOpenSound = "audio/popup.mp3";
inline constexpr const char* kButtonSound = "audio/button.mp3";
// Every pop-up's modal container, directly under the layer's root.
inline constexpr const char* kContainer = "Panel_container";

// The node pop-ups are added to (MapScene::Instance); null until there is one.
eng::Node* Host();

// The host's oldest open layer of that name (the first in its drawing
// order); null without a host or such a layer. Every close, removal and
// refresh acts on it.
eng::Node* Oldest(const std::string& layerName);

// Loads the layout, names its root layerName and adds it to the host with a
// drawing order of the host's child count. Its container takes every touch
// that no widget of the pop-up (or of a pop-up above) takes, and runs
// tapAway (may be empty) when such a touch ends. Null without a host.
eng::Node* Open(const std::string& layout, const std::string& layerName, std::function<void()> tapAway);

// act runs when a touch is released on the button, after the button sound.
void OnRelease(eng::ui::Button& button, std::function<void()> act);

// Closes the oldest layer of that name: stops the actions running on its
// panel (a Panel at panelPath below the root), runs exit there, then removes
// the layer and calls after. A pop-up closes once: while a layer is closing,
// further closes that find it do nothing. Returns the closing layer, or null
// when nothing was started.
eng::Node* Close(const std::string& layerName, const std::string& panelPath, const eng::ActionPtr& exit,
                 std::function<void()> after);
// The same with the exit run on node, a widget of the oldest layer of that
// name that is not a Panel.
eng::Node* Close(const std::string& layerName, eng::Node& node, const eng::ActionPtr& exit,
                 std::function<void()> after);
// The same without an animation: the layer is removed, and after called, on
// the next step of the main loop.
eng::Node* CloseNextStep(const std::string& layerName, std::function<void()> after);

// True while the oldest layer of that name has begun to close (its exit is
// running or its removal is queued).
bool IsClosing(const std::string& layerName);

// Removes the oldest layer of that name at once, reporting nothing.
void RemoveOldest(const std::string& layerName);

enum class Slot { Keeps, Empties };
// Calls a copy of the slot's callback with code (so the callback may store a
// new one for the next pop-up); with Slot::Empties the slot is emptied first.
// An empty slot reports nothing.
void Report(ResultCallback& slot, int code, Slot after = Slot::Keeps);

}  // namespace popup

#pragma once

#include <functional>
#include <string>

#include "eng/Node.h"

// The panel of text in "Dialog/DialogLayer.csb" that drops from the top edge
// when it opens and leaves upward when tapped: the toolkit's text dialog and
// the masters' own dialog layer are both made of it.
namespace dropdialog {

// Opens the layout as layerName with the text; a touch that ends anywhere on
// it runs tapAway. Null without a host.
eng::Node* Open(const std::string& layerName, const std::string& text, std::function<void()> tapAway);

// The oldest layer of that name leaves upward, is removed and then after
// runs; a layer already leaving is left alone, so it reports once.
void Close(const std::string& layerName, std::function<void()> after);

}  // namespace dropdialog

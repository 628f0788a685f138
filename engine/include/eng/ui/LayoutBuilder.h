#pragma once

#include <string>

#include "eng/ui/LayoutDesc.h"
#include "eng/ui/Widget.h"

namespace eng::ui {

// Builds the widgets of a layout description; the root remembers the file
// for the messages of failed lookups.
Ptr<Widget> buildLayout(const LayoutDesc& desc, const std::string& file);

// Reads, parses and builds a layout by its editor name
// ("Dialog/DialogLayer.csb"). A missing or malformed file throws LayoutError.
Ptr<Widget> loadLayout(const std::string& layoutName);

}  // namespace eng::ui

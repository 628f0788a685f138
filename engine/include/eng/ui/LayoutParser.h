#pragma once

#include <string>

#include "eng/ui/LayoutDesc.h"

namespace eng::ui {

// The asset file that holds a layout asked for by its editor name:
// "Dialog/DialogLayer.csb" is read from "Dialog/DialogLayer.json".
std::string resolveLayoutFile(const std::string& layoutName);

// Parses the text of a layout file (format in engine/docs/layout-format.md).
// Throws LayoutError naming fileName and the offending node path.
LayoutDesc parseLayout(const std::string& jsonText, const std::string& fileName);

// Reads and parses a layout by its editor name; a missing file throws.
LayoutDesc loadLayoutDesc(const std::string& layoutName);

}  // namespace eng::ui

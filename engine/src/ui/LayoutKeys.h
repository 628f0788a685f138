#pragma once

#include <set>
#include <string>

#include "eng/ui/WidgetType.h"

namespace eng::ui {

// The keys a node of the given type may carry in a layout file.
const std::set<std::string>& allowedLayoutKeys(WidgetType type);

}  // namespace eng::ui

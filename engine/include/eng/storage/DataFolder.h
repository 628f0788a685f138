#pragma once

#include <string>

namespace eng::storage {

// The per-user data folder of an application: $XDG_DATA_HOME/<app>, or
// ~/.local/share/<app> when that variable is unset or not absolute.
std::string userDataFolder(const std::string& appName);

// Creates the folder and its parents (new ones owner-only); true when it exists.
bool ensureFolder(const std::string& folder);

}  // namespace eng::storage

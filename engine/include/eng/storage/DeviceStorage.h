#pragma once

#include <string>

#include "eng/storage/KeyValueStore.h"

namespace eng::storage {

// The device's two stores: plain settings, and protected storage for
// secrets. On the desktop both are files in the user's data folder; the
// secrets file is owner-only (0600) and is never mixed with the plain one.
class DeviceStorage {
  public:
    static constexpr const char* kPlainFile = "storage.txt";
    static constexpr const char* kSecretsFile = "secrets.txt";

    // Keeps both stores in this folder, creating it when needed. When the
    // folder cannot be made, falls back to memory and returns false.
    static bool useFolder(const std::string& folder);
    // Headless tests: both stores in memory, empty.
    static void useMemory();
    // The folder in use; empty for memory stores.
    static const std::string& folder();

    // The folder the stores open in at first use, unless useFolder or
    // useMemory came first; the program names it (its folder under the
    // user's data home). Without one they open in memory.
    static void setDefaultFolder(const std::string& folder);

    // Opened at first use, as setDefaultFolder says.
    static KeyValueStore& plain();
    static KeyValueStore& secrets();

    // An earlier version kept this secret in the plain store: moves it into
    // the protected one and erases the plain key. A secret already in the
    // protected store wins.
    static void moveToSecrets(const std::string& key);
};

}  // namespace eng::storage

#pragma once

#include <string>

// The four pages of the status screen, read from the player's state.
namespace playerview {

inline constexpr int kPages = 4;

struct Page {
    std::string title;
    std::string number;
    std::string info;
};

// Page 0 status, 1 description, 2 attributes, 3 marriage.
Page PageOf(int index);

}  // namespace playerview

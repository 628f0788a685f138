#pragma once

#include <stdexcept>
#include <string>

namespace eng::ui {

// A layout file or a node the code asks for is missing or malformed. These
// are programming errors (the layouts ship with the game), so they are thrown
// with the file and node path rather than handed back as null.
class LayoutError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng::ui

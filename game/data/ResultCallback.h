#pragma once

#include <functional>

// How dialogs, forms, battles and server requests report their outcome; may be empty.
using ResultCallback = std::function<void(int)>;

#pragma once

// The game's entry point. The platform calls it once, when the application
// starts and before it asks for the drawing-context attributes; it writes the
// one start line to the log and creates the application object.
extern "C" void vorna_app_init();

#pragma once

#include <string>

// Screen work of a server reply, queued to run on the main loop after the
// reply handler has returned.
void QueueHideLoading();
void QueueBottomInfo(std::string message);

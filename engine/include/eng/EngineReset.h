#pragma once

namespace eng {

// Puts every process-wide engine service back as a fresh process has it:
// the director (scenes, timers, actions, listeners, pollers, back end,
// clock, settings), the texture cache, audio (a fresh recording back end),
// the HTTP transport (the real client again), device storage (no default
// folder, empty stores in memory), the asset folder ("assets"), armature
// data, the log sink (stderr), the text fields' keyboard handler and the
// emitters' seeds. Test fixtures call it between tests; state of their own
// (asset folders, transports) they set afterwards.
void resetEngine();

}  // namespace eng

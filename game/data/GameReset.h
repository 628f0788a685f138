#pragma once

// Brings the whole game state back to its program-start values: every static
// class resets its own members, the server login and address included.
// Used by every test fixture. Rebirth and the restart by hanging keep far
// more than this keeps (goods, story words, the people), so they use
// StartNewLife (story/NewLife.h) instead.
void ResetGameState();

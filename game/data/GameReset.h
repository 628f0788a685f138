#pragma once

// Brings the whole game state back to its program-start values: every static
// class resets its own members. Used by the rebirth and restart stories and
// by every test fixture.
void ResetGameState();

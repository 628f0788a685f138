#pragma once

// Brings the whole game state back to its program-start values: every static
// class resets its own members, the server login and address included, so
// the rebirth and restart stories reset their members one by one instead.
// Used by every test fixture.
void ResetGameState();

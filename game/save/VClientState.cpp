/*
 * Defines the client's server settings and result callbacks; Reset puts them back to these
 * starting values and resets the forging box too.
 */
#include "data/V.h"
#include "save/Forging.h"

std::string V::GameServer = V::DefaultGameServer;
std::string V::GameID;
int V::Version = 0;
ResultCallback V::saveCallback;
ResultCallback V::savegameCallback;
ResultCallback V::loadgameCallback;

void V::Reset() {
    GameServer = DefaultGameServer;
    GameID.clear();
    Version = 0;
    saveCallback = nullptr;
    savegameCallback = nullptr;
    loadgameCallback = nullptr;
    ResetForgingBox();
}

#pragma once

// A testing aid for scripted runs: opens the map scene on a map with a new
// game's state, in place of the logo and title scenes.
void StartOnMap(int map);

#pragma once

// Tables that textpack generates for the test fixture in data/fixture.
extern const int FixtureKeys[2];
extern const int FixtureOffsets0[6];
extern const int FixtureOffsets1[3];

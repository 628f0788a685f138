#pragma once

// Rolls the adult looks once (age 16 on), or again when they are out of
// range; true when Appearance was rolled.
bool RollLooks();

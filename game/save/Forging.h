#pragma once

// The forging step that ends a load: rolls an ordered weapon (and saves it),
// or builds the weapon already forged, then reports the load.
void FinishLoadWithForging();
// Rolls the level and code of an ordered weapon into the story words.
void RollForgedWeapon();
// Rebuilds goods row 77 and its name from the story words and makes sure the
// player holds one; nothing unless a forged weapon exists.
void BuildForgedWeapon();
// Forgets a success box that is still open.
void ResetForgingBox();

#pragma once

// What rebirth and the restart by hanging share: the player becomes a
// fourteen-year-old again with nothing learned and no money. Name, sex,
// figure, goods and worn goods stay; each story clears its own story words
// and sets the attributes itself.
void StartNewLife();

// The attribute screen lists strength, agility, constitution, comprehension,
// which is not the player's own order: these copy between the two.
void PointsFromPlayer();
void PlayerFromPoints();

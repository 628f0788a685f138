#pragma once

// Rebuilds VPlayer::UsedGoods from the worn flags of the goods slots, which
// is all a save keeps of what is worn. A flag that no body slot can take
// (goods that cannot be worn, a body slot already taken) is dropped.
void RebuildUsedGoods();

#pragma once

// Takes count pieces from an inventory slot and adds one piece of reward.
// When the reward finds no room even after the take, nothing changes and
// the result is false, so no story takes goods without giving any.
bool TradeGoods(int slot, int count, int reward);

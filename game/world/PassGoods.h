#pragma once

// A guard who lets the player pass once he carries the guard's goods.
struct PassGoods {
    int person;
    int goods;
};

extern const PassGoods kPassGoods[10];

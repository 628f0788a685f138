/*
 * Selects goods and persons by level and measures a region's map list.
 */
#include "data/VLevel.h"

#include <algorithm>
#include <iterator>

int VLevel::SelectGoods[GoodsLevelCount] = {};
int VLevel::SelectNpcs[NPCLevelCount] = {};

namespace {
// Writes the index of every entry at most level into out; returns the count.
template <int N>
int selectUpTo(const int (&levels)[N], int level, int (&out)[N]) {
    int n = 0;
    for (int i = 0; i < N; ++i) {
        // Entries past the returned count may be left from an earlier, longer selection, so
        // callers must stop at the count.
        if (levels[i] <= level) out[n++] = i;
    }
    return n;
}
}  // namespace

int VLevel::SelectGoodsLevel(int level) {
    return selectUpTo(GoodsLevels, level, SelectGoods);
}

int VLevel::SelectNPC(int level) {
    return selectUpTo(NPCLevels, level, SelectNpcs);
}

int VLevel::GetBadManMapLength(int region) {
    if (region < 0 || region >= BadManRegions) return 0;
    const int* row = badmanmap[region];
    const int* end = std::find(row, row + BadManSlots, 0);
    // A row with no 0 among its 20 slots counts as empty, not full; a row starting 12, 15, 0 gives
    // 2.
    return end == row + BadManSlots ? 0 : static_cast<int>(end - row);
}

void VLevel::Reset() {
    std::fill(std::begin(SelectGoods), std::end(SelectGoods), 0);
    std::fill(std::begin(SelectNpcs), std::end(SelectNpcs), 0);
}

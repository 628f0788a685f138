/*
 * Adds in unsigned arithmetic, where overflow wraps instead of being undefined, then converts back
 * to the signed type.
 */
#include "save/SaveRecord.h"

#include <cstdint>

std::int32_t RecordSum(const SaveRecord& record) {
    std::uint32_t sum = 0;
    for (int i = RecordPos::Screen; i <= RecordPos::SumLast; ++i)
        sum += static_cast<std::uint32_t>(record[i]);
    return static_cast<std::int32_t>(sum);
}

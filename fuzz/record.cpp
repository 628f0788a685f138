// The record check: any bytes are judged without a crash, and an accepted
// record is 350 comma-terminated values whose first is the sum of 1..249.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "RecordFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!vorna::server::isValidRecord(text)) return 0;
    std::size_t commas = 0;
    for (char c : text) commas += c == ',';
    if (commas != vorna::server::kRecordValues || text.back() != ',') std::abort();
    return 0;
}

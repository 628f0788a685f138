#include <gtest/gtest.h>

#include "RecordFormat.h"
#include "RecordText.h"

using vorna::server::isValidRecord;

namespace {

TEST(RecordFormat, AcceptsRecordsAsTheGameWritesThem) {
    EXPECT_TRUE(isValidRecord(recordText(1)));
    EXPECT_TRUE(isValidRecord(recordText(42)));
    // The checksum wraps like the game's 32-bit sum.
    auto values = recordValues(3);
    values[10] = 2147483647;
    values[11] = 2147483647;
    values[12] = -2147483648;
    std::uint32_t sum = 0;
    for (int i = 1; i <= 249; ++i) sum += static_cast<std::uint32_t>(values[i]);
    values[0] = static_cast<std::int32_t>(sum);
    EXPECT_TRUE(isValidRecord(recordText(values)));
}

TEST(RecordFormat, RefusesAnythingElse) {
    const std::string good = recordText(7);
    auto values = recordValues(7);
    std::vector<std::int32_t> shorter(values.begin(), values.end() - 1);
    auto longer = values;
    longer.push_back(0);
    auto badSum = values;
    badSum[0] += 1;
    // Positions 250 and later are outside the checksum, so changing one keeps it valid.
    auto tail = values;
    tail[300] += 5;
    EXPECT_TRUE(isValidRecord(recordText(tail)));

    const std::string cases[] = {
        "",
        recordText(shorter),
        recordText(longer),
        recordText(badSum),
        good.substr(0, good.size() - 1),                  // last value not comma-terminated
        good.substr(0, good.size() - 1) + ";",            // wrong terminator
        "1.5," + good.substr(good.find(',') + 1),         // fraction
        " " + good,                                       // blank before a value
        "+" + good,                                       // explicit plus sign
        "-," + good.substr(good.find(',') + 1),           // sign without digits
        ",," + good.substr(good.find(',') + 1),           // empty value
        "2147483648," + good.substr(good.find(',') + 1),  // beyond 32 bits
        good + "5,",
        good + "x",
    };
    for (const auto& text : cases) EXPECT_FALSE(isValidRecord(text)) << text.substr(0, 40);
}

}  // namespace

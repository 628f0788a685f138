/*
 * Tests reading a PNG's width and height from its leading bytes, with one real image and with
 * headers built in memory that each break one rule.
 */
#include <gtest/gtest.h>

#include "eng/Assets.h"
#include "eng/texture/PngSize.h"

namespace {

// Builds the 8-byte signature, the chunk length and type, then 13 data bytes, 29 in all with no
// checksum. Width starts at byte 16 and height at byte 20. type must point to at least four
// characters.
std::vector<std::uint8_t> header(std::uint32_t width, std::uint32_t height, const char* type = "IHDR",
                                 std::uint32_t length = 13) {
    std::vector<std::uint8_t> b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto put32 = [&b](std::uint32_t v) {
        // PNG numbers are big-endian, so 13 is written as 0, 0, 0, 13.
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(std::uint8_t(v >> shift));
    };
    put32(length);
    b.insert(b.end(), type, type + 4);
    put32(width);
    put32(height);
    for (int i = 0; i < 5; ++i) b.push_back(0);  // depth, colour type, methods
    return b;
}

TEST(PngSize, ReadsRealFiles) {
    eng::Assets::setRoot(VORNA_TEST_DATA_DIR);
    auto size = eng::readPngSize(eng::Assets::readBytes("tile/1.png"));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 64);
    EXPECT_EQ(size->height, 16);
}

TEST(PngSize, RejectsBadHeaders) {
    auto truncated = header(10, 10);
    // Twenty bytes end just after the width, so the height is missing.
    truncated.resize(20);
    auto badSignature = header(10, 10);
    badSignature[1] = 'J';
    const std::vector<std::vector<std::uint8_t>> cases{
        {},
        truncated,
        badSignature,
        header(10, 10, "IDAT"),
        header(10, 10, "IHDR", 14),
        header(0, 10),
        header(10, 0),
        header(0x80000000u, 10),
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_FALSE(eng::readPngSize(cases[i])) << "case " << i;
    // The largest width PNG allows, 2^31 - 1, must pass; one more is refused in the last case
    // above.
    EXPECT_TRUE(eng::readPngSize(header(0x7fffffffu, 1)));
}

}  // namespace

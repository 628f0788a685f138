/*
 * Reads the pixel size of a PNG from its first 29 bytes without decoding the image. The signature,
 * the first chunk's length and its type are checked before the dimensions are trusted; any
 * mismatch gives no size.
 */
#include "eng/texture/PngSize.h"

#include <array>
#include <cstring>

namespace eng {

namespace {
constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kChunkHeaderAt = 8;  // length (4) and type (4) of the first chunk
constexpr std::size_t kIhdrDataAt = 16;
constexpr std::uint32_t kIhdrLength = 13;
// The format caps both dimensions at 2^31 - 1.
constexpr std::uint32_t kMaxDimension = 0x7fffffffu;

// The caller must make sure that four bytes are there. Widening before the shift keeps a high top
// byte out of the sign bit of int. Bytes 0, 0, 1, 0 give 256.
std::uint32_t readBigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
           (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]);
}
}  // namespace

std::optional<PixelSize> readPngSize(const std::vector<std::uint8_t>& bytes) {
    // Covers every read below, the last of which ends at byte 23.
    if (bytes.size() < kIhdrDataAt + kIhdrLength) return std::nullopt;
    if (std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0) return std::nullopt;
    // The header chunk must come first and have its fixed length.
    if (readBigEndian32(bytes, kChunkHeaderAt) != kIhdrLength) return std::nullopt;
    if (std::memcmp(bytes.data() + kChunkHeaderAt + 4, "IHDR", 4) != 0) return std::nullopt;
    const std::uint32_t width = readBigEndian32(bytes, kIhdrDataAt);
    const std::uint32_t height = readBigEndian32(bytes, kIhdrDataAt + 4);
    // The upper limit also makes both values fit the int casts below.
    if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) return std::nullopt;
    return PixelSize{int(width), int(height)};
}

}  // namespace eng

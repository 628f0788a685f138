#pragma once

// One column of a map's tile row: either an empty gap of some width or a
// picture "tile/%d.png" raised or lowered by a signed offset.
struct MapTileCode {
    static constexpr int kGapBit = 1 << 27;
    // Gap codes in the tables carry this high marker above the width.
    static constexpr int kGapMarker = 0x0F000000;
    // The offset byte is sign and magnitude, so "minus zero" exists as its own byte.
    static constexpr int kMinusZero = -128;

    static constexpr bool isGap(int code) { return (code & kGapBit) != 0; }
    static constexpr int gapWidth(int code) { return code & 0xFFFF; }
    static constexpr int picture(int code) { return code & 0xFF; }
    static constexpr int offsetByte(int code) { return (code >> 8) & 0xFF; }

    // Bit 15 is the sign and bits 8..14 the size; 0x80 is minus zero, which is 0.
    static constexpr int offset(int code) {
        const int byte = offsetByte(code);
        const int size = byte & 0x7F;
        return (byte & 0x80) != 0 ? -size : size;
    }

    static constexpr int gap(int width) { return kGapMarker | (width & 0xFFFF); }

    // offset is -127..127, or kMinusZero for the minus-zero byte.
    static constexpr int pictureCode(int picture, int offset) {
        const int byte = offset == kMinusZero ? 0x80
                         : offset < 0         ? (0x80 | (-offset & 0x7F))
                                              : (offset & 0x7F);
        return (byte << 8) | (picture & 0xFF);
    }
};

#pragma once

#include "Color.h"

namespace artgen {

// The few colours every picture shares, so that the placeholder art reads as one set.
namespace pal {
inline const Rgba ink = rgb(0x2A2421);
inline const Rgba shadow = rgb(0x000000, 0.22f);
inline const Rgba skin = rgb(0xF1C9A0);
inline const Rgba hairBlack = rgb(0x231E1C);
inline const Rgba hairGrey = rgb(0xB8B4AE);
inline const Rgba wood = rgb(0x8A5A35);
inline const Rgba darkWood = rgb(0x5B3A22);
inline const Rgba lacquer = rgb(0xA4322A);
inline const Rgba plaster = rgb(0xEDE3CF);
inline const Rgba stone = rgb(0x9C978C);
inline const Rgba darkStone = rgb(0x6E6A62);
inline const Rgba roofGrey = rgb(0x4B5663);
inline const Rgba roofGreen = rgb(0x3E6B55);
inline const Rgba roofRed = rgb(0x8E3B2E);
inline const Rgba gold = rgb(0xD9A93E);
inline const Rgba leaf = rgb(0x4E8A3E);
inline const Rgba darkLeaf = rgb(0x2F5E34);
inline const Rgba paper = rgb(0xF3E9D2);
inline const Rgba bronze = rgb(0x8C6B3A);
}  // namespace pal

}  // namespace artgen

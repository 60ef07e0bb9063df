#pragma once

#include <cstdint>

namespace torvane {

// Colours as 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb normalColour = 0x00B3B3;  // relay panels and unmarked indicators
inline constexpr Rgb faultColour = 0xFF0000;
inline constexpr Rgb white = 0xFFFFFF;
inline constexpr Rgb red = 0xFF0000;
inline constexpr Rgb green = 0x00FF00;
inline constexpr Rgb silver = 0xC0C0C0;

}  // namespace torvane

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace torvane {

// The ten rows of the fault selector, in row order; the value is the row index.
enum class FaultKind : std::int32_t {
    NoFault = 0,
    WblFault = 1,
    NcFault = 2,
    IcFault = 3,
    PozFault = 4,
    DpFault = 5,
    PwlLzsFault = 6,
    OpFault = 7,
    ZwblFault = 8,
    ZpFault = 9,
};

inline constexpr int faultKindCount = 10;

// Row texts exactly as the selector shows them ("Nc " keeps its trailing blank).
inline constexpr std::array<std::string_view, faultKindCount> faultRowTexts{
    "Bez usterki", "Wbl", "Nc ", "Ic", "Poz", "Dp", "Pwl i Lzs", "Op", "Zwbl", "ZP",
};

// A fixed set of fault indices that one action may bring into force.
class FaultSet {
public:
    constexpr FaultSet(std::initializer_list<int> faults) {
        for (int f : faults) {
            bits_ = static_cast<std::uint16_t>(bits_ | (1u << f));
        }
    }
    [[nodiscard]] constexpr bool contains(std::int32_t fault) const {
        return fault >= 0 && fault < faultKindCount && ((bits_ >> fault) & 1u) != 0;
    }

private:
    std::uint16_t bits_ = 0;
};

}  // namespace torvane

#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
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
static_assert(static_cast<int>(FaultKind::ZpFault) + 1 == faultKindCount);

// Row texts exactly as the selector shows them ("Nc " keeps its trailing blank).
inline constexpr std::array<std::string_view, faultKindCount> faultRowTexts{
    "Bez usterki", "Wbl", "Nc ", "Ic", "Poz", "Dp", "Pwl i Lzs", "Op", "Zwbl", "ZP",
};
static_assert(!faultRowTexts.back().empty(), "a row text is missing: the array fills the rest with empty texts");

[[nodiscard]] constexpr int faultRow(FaultKind fault) { return static_cast<int>(fault); }

// The fault of selector row `row`; rows outside 0 to 9 stand for no fault.
[[nodiscard]] constexpr FaultKind faultAtRow(int row) {
    return row >= 0 && row < faultKindCount ? static_cast<FaultKind>(row) : FaultKind::NoFault;
}

[[nodiscard]] constexpr std::string_view faultRowText(FaultKind fault) {
    return faultRowTexts[static_cast<std::size_t>(faultRow(faultAtRow(faultRow(fault))))];  // out of range: row 0
}

// The row's caption as prose and labels want it: without the blank the selector shows after "Nc".
[[nodiscard]] constexpr std::string_view faultName(FaultKind fault) {
    std::string_view text = faultRowText(fault);
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// A fixed set of faults that one action may bring into force (NoFault in it: the action may also
// take a fault out of force).
class FaultSet {
public:
    constexpr FaultSet(std::initializer_list<FaultKind> faults) {
        for (FaultKind f : faults) {
            bits_ = static_cast<std::uint16_t>(bits_ | (1u << faultRow(f)));
        }
    }
    [[nodiscard]] constexpr bool contains(FaultKind fault) const {
        const int row = faultRow(fault);
        return row >= 0 && row < faultKindCount && ((bits_ >> row) & 1u) != 0;
    }

private:
    std::uint16_t bits_ = 0;
};

}  // namespace torvane

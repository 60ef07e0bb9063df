#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "panel/colours.h"

namespace torvane {

// The 28 relay indicators: station A's panel first, then station B's, each in panel order.
enum class Indicator : std::size_t {
    cwbl1,
    cop1,
    cdp1,
    cpoz1,
    czwbl1,
    cnc1,
    cic1,
    clzs1,
    cpwl1,
    czp1,
    cw1,
    cz1,
    cdkob,
    cpwy1,
    cwbl2,
    cop2,
    cdp2,
    cpoz2,
    czwbl2,
    cnc2,
    cic2,
    clzs2,
    cpwl2,
    czp2,
    cw2,
    cz2,
    cdko2,
    cpwy2,
};
inline constexpr std::size_t indicatorCount = 28;
inline constexpr std::array<std::string_view, indicatorCount> indicatorNames{
    "cwbl1", "cop1",  "cdp1",  "cpoz1", "czwbl1", "cnc1", "cic1",  "clzs1", "cpwl1",  "czp1",
    "cw1",   "cz1",   "cdkob", "cpwy1", "cwbl2",  "cop2", "cdp2",  "cpoz2", "czwbl2", "cnc2",
    "cic2",  "clzs2", "cpwl2", "czp2",  "cw2",    "cz2",  "cdko2", "cpwy2",
};
static_assert(static_cast<std::size_t>(Indicator::cpwy2) + 1 == indicatorCount);
static_assert(!indicatorNames.back().empty(), "a name is missing: the array fills the rest with empty names");

struct IndicatorState {
    bool checked = false;
    bool marked = false;       // outlined: the fault in force breaks this relay's circuit
    Rgb color = normalColour;  // shows the panel's colour until marked

    // Marks or clears the indicator, its colour with it.
    void outline(bool on) {
        marked = on;
        color = on ? faultColour : normalColour;
    }
    friend bool operator==(const IndicatorState&, const IndicatorState&) = default;
};

enum class Lamp : std::size_t {
    ALed1,
    ALed2,
    ALed3,
    ALed4,
    ALed5,
    ALed6,
    ALed7,
    ALed8,
    ALed9,
    ALed10,
    ALed11,
    ALed12,
    ALed13,
    ALed14,
    ALed15,
    ALed16,
    ALed17,
    ALed18,
};
inline constexpr std::size_t lampCount = 18;
inline constexpr std::array<std::string_view, lampCount> lampNames{
    "ALed1",  "ALed2",  "ALed3",  "ALed4",  "ALed5",  "ALed6",  "ALed7",  "ALed8",  "ALed9",
    "ALed10", "ALed11", "ALed12", "ALed13", "ALed14", "ALed15", "ALed16", "ALed17", "ALed18",
};
static_assert(static_cast<std::size_t>(Lamp::ALed18) + 1 == lampCount);
static_assert(!lampNames.back().empty(), "a name is missing: the array fills the rest with empty names");

struct LampState {
    bool Value = false;
    bool Blink = true;
    Rgb TrueColor = green;
    Rgb FalseColor = silver;
    int Interval = 1000;
    friend bool operator==(const LampState&, const LampState&) = default;
};

// The five keys that can show a hint.
enum class HintKey : std::size_t { bwbl1, Button2, Button5, bpoz2, Button6 };
inline constexpr std::size_t hintKeyCount = 5;
inline constexpr std::array<std::string_view, hintKeyCount> hintKeyNames{"bwbl1", "Button2", "Button5", "bpoz2",
                                                                         "Button6"};
static_assert(static_cast<std::size_t>(HintKey::Button6) + 1 == hintKeyCount);
static_assert(!hintKeyNames.back().empty(), "a name is missing: the array fills the rest with empty names");

// Every hint text the desk ever shows; hints point at these, so setting one allocates nothing.
namespace hints {
inline constexpr std::string_view none;
inline constexpr std::string_view wblNcIc = "wbl,nc,ic";
inline constexpr std::string_view pozDpLzsOp = "poz, dp,lzs,op";
inline constexpr std::string_view nc = "nc";
inline constexpr std::string_view ncDpZpZwbl = "nc,Dp,ZP,Zwbl";
inline constexpr std::string_view koC = "nc,ic,dp,op,zwbl,zp";
}  // namespace hints

enum class ToggleKey : std::size_t { sema, semc, eonc };
inline constexpr std::size_t toggleKeyCount = 3;
inline constexpr std::array<std::string_view, toggleKeyCount> toggleKeyNames{"sema", "semc", "eonc"};
static_assert(static_cast<std::size_t>(ToggleKey::eonc) + 1 == toggleKeyCount);
static_assert(!toggleKeyNames.back().empty(), "a name is missing: the array fills the rest with empty names");

// Everything the window shows, as plain data that the operations read and write.
struct PanelState {
    std::array<IndicatorState, indicatorCount> indicators{};
    std::array<LampState, lampCount> lamps = startupLamps();
    std::array<std::string_view, hintKeyCount> hintTexts{hints::wblNcIc, hints::none, hints::none, hints::none,
                                                         hints::none};
    std::array<bool, toggleKeyCount> toggleDown{};
    bool trainArrowVisible = false;  // stp
    int rgRow = 0;                   // selected row of the fault selector, -1 when none

    IndicatorState& indicator(Indicator i) { return indicators[static_cast<std::size_t>(i)]; }
    const IndicatorState& indicator(Indicator i) const { return indicators[static_cast<std::size_t>(i)]; }
    LampState& lamp(Lamp l) { return lamps[static_cast<std::size_t>(l)]; }
    const LampState& lamp(Lamp l) const { return lamps[static_cast<std::size_t>(l)]; }
    std::string_view& hint(HintKey k) { return hintTexts[static_cast<std::size_t>(k)]; }
    std::string_view hint(HintKey k) const { return hintTexts[static_cast<std::size_t>(k)]; }
    bool& down(ToggleKey k) { return toggleDown[static_cast<std::size_t>(k)]; }
    bool down(ToggleKey k) const { return toggleDown[static_cast<std::size_t>(k)]; }

    // The lamps as the window's design sets them up.
    static std::array<LampState, lampCount> startupLamps();

    friend bool operator==(const PanelState&, const PanelState&) = default;
};

}  // namespace torvane

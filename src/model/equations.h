#pragma once

#include <cstdint>

namespace torvane {

// The nine relay circuits. Each takes the fault in force first and breaks only under its own index.
// An input that names the relay being computed carries that relay's state before this evaluation:
// every call is a single step, never a search for a settled state.

[[nodiscard]] bool evalWbl(std::int32_t fault, bool exitSignal, bool exitSignalRepeat, bool Pwl, bool Zp, bool Op,
                           bool Zwbl, bool Dp, bool Lzs, bool Ic, bool Poz, bool Nc, bool wblKey, bool Wbl,
                           bool oWblKey);

[[nodiscard]] bool evalNc(std::int32_t fault, bool Pwl, bool Zp, bool Wbl, bool Op, bool Ic, bool Zwbl);

// Writes the far station's Ic itself.
void evalIc(std::int32_t fault, bool Nc, bool& farIc);

[[nodiscard]] bool evalPoz(std::int32_t fault, bool exitSignal, bool exitSignalRepeat, bool Pwl, bool Zp, bool Op,
                           bool Zwbl, bool Ic, bool Wbl, bool Poz, bool pozKey);

[[nodiscard]] bool evalDp(std::int32_t fault, bool exitSignal, bool exitSignalRepeat, bool Pwl, bool Zp, bool Op,
                          bool Ic, bool Lzs, bool W, bool dKo, bool oWblKey, bool Zwbl, bool Poz, bool Dp,
                          bool stationBDp);

// One result for the line circuit: the caller stores it into its own Lzs and the far station's Pwl.
[[nodiscard]] bool evalPwlLzs(std::int32_t fault, bool Lzs, bool Poz, bool Zwbl, bool Dp, bool farDp, bool farOp,
                              bool farPwl);

[[nodiscard]] bool evalOp(std::int32_t fault, bool exitSignal, bool exitSignalRepeat, bool Pwl, bool Ic, bool Wbl,
                          bool Zp, bool oWblKey, bool Op);

[[nodiscard]] bool evalZwbl(std::int32_t fault, bool Dp, bool Poz, bool Ic, bool Lzs, bool oWblKey, bool Nc,
                            bool Zwbl, bool Z, bool W, bool exitSignal);

[[nodiscard]] bool evalZp(std::int32_t fault, bool farZwbl, bool farDp, bool Dp, bool Pwl, bool Ic, bool Zp,
                          bool spareRelay);

}  // namespace torvane

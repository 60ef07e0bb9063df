#include "panel/panel_state.h"

namespace torvane {

std::array<LampState, lampCount> PanelState::startupLamps() {
    // Value, Blink, TrueColor, FalseColor, Interval
    constexpr LampState deskWhite{false, true, white, silver, 500};
    constexpr LampState pwlRed{false, false, red, silver, 1000};
    constexpr LampState steadyWhite{false, false, white, silver, 500};
    constexpr LampState signalRedOn{true, false, red, silver, 1000};
    constexpr LampState signalGreenOff{false, false, green, silver, 1000};
    return {
        deskWhite,       // ALed1  Wyjazd A
        deskWhite,       // ALed2  Przyjazd B
        deskWhite,       // ALed3  Przyjazd A
        deskWhite,       // ALed4  Wyjazd B
        pwlRed,          // ALed5  Pwl A
        pwlRed,          // ALed6  Pwl B
        signalRedOn,     // ALed7  signal A red
        signalGreenOff,  // ALed8  signal A green
        signalRedOn,     // ALed9  signal C red
        signalGreenOff,  // ALed10 signal C green
        deskWhite,       // ALed11 track strip, left end
        steadyWhite,     // ALed12 beside dKoC
        steadyWhite,     // ALed13 beside ZPG C
        deskWhite,       // ALed14 beside dKoB
        signalRedOn,     // ALed15 signal B red
        signalGreenOff,  // ALed16 signal B green
        signalRedOn,     // ALed17 signal D red
        signalGreenOff,  // ALed18 signal D green
    };
}

}  // namespace torvane

#pragma once

#include <cstdint>

#include "model/fault_kind.h"

namespace torvane {

// One station's relay flags, in storage order. true = picked up (energised).
struct StationRelays {
    bool oWblKey = false;     // momentary: true only while this station's oWbl action runs
    bool spareRelay = false;  // lies in the Zp circuit; nothing ever picks it up
    bool dKo = false;
    bool exitSignal = false;
    bool Pwy = false;
    bool exitSignalRepeat = false;
    bool Op = false;
    bool Dp = false;
    bool Poz = false;
    bool Wbl = false;
    bool Zwbl = false;
    bool Nc = false;
    bool Ic = false;   // written only by the other station's evalIc
    bool Pwl = false;  // written by the other station's evalPwlLzs
    bool Zp = false;
    bool Lzs = false;
    bool W = false;
    bool Z = false;

    friend bool operator==(const StationRelays&, const StationRelays&) = default;
};

enum class Station : std::uint8_t { A, B };

[[nodiscard]] constexpr Station other(Station s) { return s == Station::A ? Station::B : Station::A; }

struct BlockModel {
    StationRelays stationA;
    StationRelays stationB;
    FaultKind activeFault = FaultKind::NoFault;    // the fault in force
    FaultKind selectedFault = FaultKind::NoFault;  // the trainer's choice; reaches activeFault only through armFault
    bool wblKeyA = false;
    bool wblKeyB = false;
    bool pozKeyA = false;
    bool pozKeyB = false;

    [[nodiscard]] StationRelays& relays(Station s) { return s == Station::A ? stationA : stationB; }
    [[nodiscard]] const StationRelays& relays(Station s) const { return s == Station::A ? stationA : stationB; }

    friend bool operator==(const BlockModel&, const BlockModel&) = default;
};

// Every relay flag of both stations released, then Dp of both picked up. Nothing else is touched.
void resetRelays(BlockModel& model);

// The block at rest: no fault in force, relays in the basic state. selectedFault and key flags stay.
void stzasadniczy(BlockModel& model);

// Brings the trainer's choice into force when the acting key's circuits use it.
void armFault(BlockModel& model, FaultSet allowed);

static_assert(sizeof(FaultKind) == 4, "the fault fields keep their 32-bit storage");

}  // namespace torvane

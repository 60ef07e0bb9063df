#include "model/equations.h"

#include "model/fault_kind.h"

namespace torvane {
namespace {
constexpr bool isFault(std::int32_t fault, FaultKind kind) { return fault == static_cast<std::int32_t>(kind); }
}  // namespace

bool evalWbl(std::int32_t fault, bool exitSignal, bool exitSignalRepeat, bool Pwl, bool Zp, bool Op, bool Zwbl,
             bool Dp, bool Lzs, bool Ic, bool Poz, bool Nc, bool wblKey, bool Wbl, bool oWblKey) {
    if (isFault(fault, FaultKind::WblFault)) {
        return false;
    }
    const bool signalAtStop = !exitSignal && !exitSignalRepeat;
    const bool lineFree = !Pwl && !Zp && !Op && !Zwbl && Dp && !Lzs && !Ic && !Poz;
    const bool pickUpThroughKey = !Nc && wblKey;
    const bool holdingPath = Wbl && !oWblKey;  // the oWbl key opens Wbl's own holding contact
    return signalAtStop && lineFree && (pickUpThroughKey || holdingPath);
}

bool evalNc(std::int32_t fault, bool Pwl, bool Zp, bool Wbl, bool Op, bool Ic, bool Zwbl) {
    if (isFault(fault, FaultKind::NcFault)) {
        return false;
    }
    return !Op && !Ic && (Pwl || Zp || Wbl || Zwbl);
}

void evalIc(std::int32_t fault, bool Nc, bool& farIc) { farIc = Nc && !isFault(fault, FaultKind::IcFault); }

bool evalPoz(std::int32_t fault, bool exitSignal, bool exitSignalRepeat, bool Pwl, bool Zp, bool Op, bool Zwbl,
             bool Ic, bool Wbl, bool Poz, bool pozKey) {
    if (isFault(fault, FaultKind::PozFault)) {
        return false;
    }
    return !exitSignal && !exitSignalRepeat && !Pwl && !Zp && !Op && !Zwbl && Ic && !Wbl && (pozKey || Poz);
}

bool evalDp(std::int32_t fault, bool exitSignal, bool exitSignalRepeat, bool Pwl, bool Zp, bool Op, bool Ic,
            bool Lzs, bool W, bool dKo, bool oWblKey, bool Zwbl, bool Poz, bool Dp, bool stationBDp) {
    if (isFault(fault, FaultKind::DpFault)) {
        return Dp || stationBDp;  // the broken circuit holds, and follows station B's Dp upwards
    }
    const bool g = !exitSignal && !exitSignalRepeat && !Pwl && !Zp && !Op && Ic && !Lzs && !W && !dKo && !oWblKey;
    if (g && Zwbl && !Poz) {
        return true;
    }
    if (g && !Zwbl && Poz) {
        return false;
    }
    return Dp;
}

bool evalPwlLzs(std::int32_t fault, bool Lzs, bool Poz, bool Zwbl, bool Dp, bool farDp, bool farOp, bool farPwl) {
    if (isFault(fault, FaultKind::PwlLzsFault)) {
        return false;
    }
    if (!Lzs && !Poz) {
        return false;
    }
    if (farOp && !farPwl) {
        return Poz;
    }
    return !Zwbl && !Dp && farDp;
}

bool evalOp(std::int32_t fault, bool exitSignal, bool exitSignalRepeat, bool Pwl, bool Ic, bool Wbl, bool Zp,
            bool oWblKey, bool Op) {
    if (isFault(fault, FaultKind::OpFault)) {
        return Op;
    }
    const bool signalAtStop = !exitSignal && !exitSignalRepeat;
    if (signalAtStop && Pwl && !Ic && Wbl) {
        return true;
    }
    if (signalAtStop && Zp && Ic && !Wbl) {
        return false;
    }
    if (Pwl && oWblKey && !Wbl) {
        return false;  // the oWbl key drops Op whatever the exit signal shows
    }
    return Op;
}

bool evalZwbl(std::int32_t fault, bool Dp, bool Poz, bool Ic, bool Lzs, bool oWblKey, bool Nc, bool Zwbl, bool Z,
              bool W, bool exitSignal) {
    if (isFault(fault, FaultKind::ZwblFault) || Dp || Poz) {
        return false;
    }
    const bool holdingOnIc = Ic && !Lzs && Zwbl;
    const bool pickUpByOWbl = Ic && Lzs && oWblKey;
    const bool holdingOnNc = Nc && Zwbl;
    const bool arrivalPath = !Lzs && Z && W && !exitSignal;
    return holdingOnIc || pickUpByOWbl || holdingOnNc || arrivalPath;
}

bool evalZp(std::int32_t fault, bool farZwbl, bool farDp, bool Dp, bool Pwl, bool Ic, bool Zp, bool spareRelay) {
    if (isFault(fault, FaultKind::ZpFault)) {
        return false;
    }
    return farZwbl && !farDp && Dp && !Pwl && (Ic || Zp) && !spareRelay;
}

}  // namespace torvane

#include "model/station_bindings.h"

#include "model/equations.h"

namespace torvane {

bool wblFor(const BlockModel& m, Station s) {
    const StationRelays& r = m.relays(s);
    const bool wblKey = s == Station::A ? m.wblKeyA : m.wblKeyB;
    return evalWbl(m.activeFault, r.exitSignal, r.exitSignalRepeat, r.Pwl, r.Zp, r.Op, r.Zwbl, r.Dp, r.Lzs, r.Ic,
                   r.Poz, r.Nc, wblKey, r.Wbl, r.oWblKey);
}

bool ncFor(const BlockModel& m, Station s) {
    const StationRelays& r = m.relays(s);
    return evalNc(m.activeFault, r.Pwl, r.Zp, r.Wbl, r.Op, r.Ic, r.Zwbl);
}

void icFor(BlockModel& m, Station s) { evalIc(m.activeFault, m.relays(s).Nc, m.relays(other(s)).Ic); }

bool pozFor(const BlockModel& m, Station s) {
    const StationRelays& r = m.relays(s);
    const bool pozKey = s == Station::A ? m.pozKeyA : m.pozKeyB;
    return evalPoz(m.activeFault, r.exitSignal, r.exitSignalRepeat, r.Pwl, r.Zp, r.Op, r.Zwbl, r.Ic, r.Wbl, r.Poz,
                   pozKey);
}

bool dpFor(const BlockModel& m, Station s) {
    const StationRelays& r = m.relays(s);
    return evalDp(m.activeFault, r.exitSignal, r.exitSignalRepeat, r.Pwl, r.Zp, r.Op, r.Ic, r.Lzs, r.W, r.dKo,
                  r.oWblKey, r.Zwbl, r.Poz, r.Dp, m.stationB.Dp);
}

bool pwlLzsFor(const BlockModel& m, Station s) {
    const StationRelays& r = m.relays(s);
    const StationRelays& far = m.relays(other(s));
    return evalPwlLzs(m.activeFault, r.Lzs, r.Poz, r.Zwbl, r.Dp, far.Dp, far.Op, far.Pwl);
}

bool opFor(const BlockModel& m, Station s) {
    const StationRelays& r = m.relays(s);
    return evalOp(m.activeFault, r.exitSignal, r.exitSignalRepeat, r.Pwl, r.Ic, r.Wbl, r.Zp, r.oWblKey, r.Op);
}

bool zwblFor(const BlockModel& m, Station s) {
    const StationRelays& r = m.relays(s);
    return evalZwbl(m.activeFault, r.Dp, r.Poz, r.Ic, r.Lzs, r.oWblKey, r.Nc, r.Zwbl, r.Z, r.W, r.exitSignal);
}

bool zpFor(const BlockModel& m, Station s) {
    const StationRelays& r = m.relays(s);
    const StationRelays& far = m.relays(other(s));
    return evalZp(m.activeFault, far.Zwbl, far.Dp, r.Dp, r.Pwl, r.Ic, r.Zp, r.spareRelay);
}

void storeWbl(BlockModel& m, Station s) { m.relays(s).Wbl = wblFor(m, s); }
void storeNc(BlockModel& m, Station s) { m.relays(s).Nc = ncFor(m, s); }
void storePoz(BlockModel& m, Station s) { m.relays(s).Poz = pozFor(m, s); }
void storeDp(BlockModel& m, Station s) { m.relays(s).Dp = dpFor(m, s); }
void storeOp(BlockModel& m, Station s) { m.relays(s).Op = opFor(m, s); }
void storeZwbl(BlockModel& m, Station s) { m.relays(s).Zwbl = zwblFor(m, s); }
void storeZp(BlockModel& m, Station s) { m.relays(s).Zp = zpFor(m, s); }

void storePwlLzs(BlockModel& m, Station s) {
    const bool line = pwlLzsFor(m, s);
    m.relays(s).Lzs = line;
    m.relays(other(s)).Pwl = line;
}

}  // namespace torvane

/*
 * Evaluates one circuit for one station from the current model and puts the result into the relay
 * it drives. The evaluations go through resultFor, which takes the fault in force and the inputs
 * from the model at the moment of the call. A store therefore changes the model that later
 * evaluations read, so the order in which callers run the stores can matter.
 */
#include "model/station_bindings.h"

#include "model/circuits.h"
#include "model/compiled_circuits.h"

namespace torvane {
namespace {
bool resultFor(CircuitId id, const BlockModel& m, Station s) {
    return evalCircuit(id, m.activeFault, inputsFor(m, s)).energised;
}
}  // namespace

bool wblFor(const BlockModel& m, Station s) { return resultFor(CircuitId::Wbl, m, s); }
bool ncFor(const BlockModel& m, Station s) { return resultFor(CircuitId::Nc, m, s); }
void icFor(BlockModel& m, Station s) { m.relays(other(s)).Ic = resultFor(CircuitId::Ic, m, s); }
bool pozFor(const BlockModel& m, Station s) { return resultFor(CircuitId::Poz, m, s); }
bool dpFor(const BlockModel& m, Station s) { return resultFor(CircuitId::Dp, m, s); }
bool pwlLzsFor(const BlockModel& m, Station s) { return resultFor(CircuitId::PwlLzs, m, s); }
bool opFor(const BlockModel& m, Station s) { return resultFor(CircuitId::Op, m, s); }
bool zwblFor(const BlockModel& m, Station s) { return resultFor(CircuitId::Zwbl, m, s); }
bool zpFor(const BlockModel& m, Station s) { return resultFor(CircuitId::Zp, m, s); }

void storeWbl(BlockModel& m, Station s) { m.relays(s).Wbl = wblFor(m, s); }
void storeNc(BlockModel& m, Station s) { m.relays(s).Nc = ncFor(m, s); }
void storePoz(BlockModel& m, Station s) { m.relays(s).Poz = pozFor(m, s); }
void storeDp(BlockModel& m, Station s) { m.relays(s).Dp = dpFor(m, s); }
void storeOp(BlockModel& m, Station s) { m.relays(s).Op = opFor(m, s); }
void storeZwbl(BlockModel& m, Station s) { m.relays(s).Zwbl = zwblFor(m, s); }
void storeZp(BlockModel& m, Station s) { m.relays(s).Zp = zpFor(m, s); }

void storePwlLzs(BlockModel& m, Station s) {
    // Evaluated once, before either write, so that Lzs here and Pwl at the far end get the same
    // value; a second evaluation between the writes would read an already changed model.
    const bool line = pwlLzsFor(m, s);
    m.relays(s).Lzs = line;
    m.relays(other(s)).Pwl = line;
}

}  // namespace torvane

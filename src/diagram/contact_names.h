#pragma once

#include <string>

#include "model/block_model.h"
#include "model/circuit.h"
#include "model/circuits.h"

namespace torvane::diagram {

// The station a contact's relay or key belongs to, when the circuit is evaluated for `evaluated`.

// The short Polish name of what moves a contact, as the desk names it: "Op", "semafor", "przycisk Wbl".
[[nodiscard]] std::string subjectName(ContactSubject subject, RelayField relay);

// The label drawn by a contact: the relay's name, followed by the station's letter when it is not the
// station of the circuit's coil, `home` ("Ic B" in a circuit of station A); keys and the signal by what
// they are.
[[nodiscard]] std::string contactLabel(const Contact& contact, Station evaluated, Station home);

// The contact named in full for a hover tip or a screen reader, with its state:
// "styk czołowy przekaźnika Op stacji A: zamknięty".
[[nodiscard]] std::string contactDescription(const Contact& contact, Station evaluated, bool closed);

// What moves a contact, in the genitive: "przekaźnika W", "semafora wyjazdowego", "przycisku Wbl".
[[nodiscard]] std::string subjectGenitive(ContactSubject subject, RelayField relay);

// The name of a relay that has a coil in some circuit, with its station: "Op stacji A".
[[nodiscard]] std::string relayWithStation(RelayField relay, Station station);

[[nodiscard]] constexpr char stationLetter(Station s) { return s == Station::A ? 'A' : 'B'; }

}  // namespace torvane::diagram

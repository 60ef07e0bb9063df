/*
 * Collects circuitFor's result for each id from 0 up, so a circuit's index in the list equals its
 * CircuitId value.
 */
#include "diagram/block_circuits.h"

#include "model/circuits.h"

namespace torvane::diagram {

std::vector<Circuit> blockCircuits() {
    std::vector<Circuit> circuits;
    circuits.reserve(circuitCount);
    for (std::size_t i = 0; i < circuitCount; ++i) {
        circuits.push_back(circuitFor(static_cast<CircuitId>(i)));
    }
    return circuits;
}

}  // namespace torvane::diagram

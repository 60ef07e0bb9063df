#pragma once

#include <vector>

#include "model/circuit.h"

namespace torvane::diagram {

// The block's nine circuits, in the fault selector's order, as the window lists them.
[[nodiscard]] std::vector<Circuit> blockCircuits();

}  // namespace torvane::diagram

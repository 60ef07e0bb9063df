#include "diagram/block_circuits.h"

namespace torvane::diagram {

std::vector<Circuit> blockCircuits() { return {}; }

}  // namespace torvane::diagram

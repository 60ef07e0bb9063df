#pragma once

// A trace as one short line per step, so that a test compares whole traces against a table:
//   "arm 0->2"                    FaultArmed (fault rows before -> after)
//   "fault out 2"                 FaultTakenOut          "choose 0->7"    FaultChosen
//   "cleared 5"                   FaultsCleared          "basic 5"        BasicState
//   "outline cnc1 on"             Outline
//   "Nc@A: A.Nc 0->1 via 2"       Evaluation (circuit@evaluated station: stored relay, path or "-")
//   "... broken"                  the fault in force is the circuit's own
//   "set B.W 1->0"  "lamp ALed13 1->0"  "toggle semc 1->0"  "hint bwbl1 'wbl,nc,ic'"  "arrow 0->1"
//   "guard B.Ic is 0"  "guard ALed10 is 0"  "return B"

#include <string>
#include <vector>

#include "actions/trace.h"

namespace coretest {

std::vector<std::string> traceLines(const torvane::ActionTrace& trace);

}  // namespace coretest

#pragma once

#include <QString>

// The folder of the example scenarios installed with the program (share/torvane/scenariusze beside
// bin/, in the build tree as in an install), or empty when there is none.
QString exampleScenarioDir();

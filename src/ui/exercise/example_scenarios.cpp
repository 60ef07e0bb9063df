/*
 * Passes folderBesideProgram the examples' relative path and the build-time directory.
 */
#include "ui/exercise/example_scenarios.h"

#include "ui/files/beside_program.h"

QString exampleScenarioDir() {
    return folderBesideProgram(QStringLiteral("share/torvane/scenariusze"), QStringLiteral(TORVANE_BUILD_EXAMPLES_DIR));
}

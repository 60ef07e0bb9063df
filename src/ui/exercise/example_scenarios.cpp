#include "ui/exercise/example_scenarios.h"

#include <QCoreApplication>
#include <QDir>

QString exampleScenarioDir() {
    // Found as the desk's fonts are: the programs of the build tree sit up to three folders below its top,
    // the installed program one folder below its prefix.
    constexpr int parentsSearched = 3;
    const QString installed = QStringLiteral("share/torvane/scenariusze");
    const QString built = QStringLiteral(TORVANE_BUILD_EXAMPLES_DIR);
    QDir dir(QCoreApplication::applicationDirPath());
    for (int parents = 0; parents <= parentsSearched; ++parents) {
        for (const QString& subdir : {installed, built}) {
            if (dir.exists(subdir)) {
                return dir.filePath(subdir);
            }
        }
        if (!dir.cdUp()) {
            break;
        }
    }
    return {};
}

#include "ui/exercise/example_scenarios.h"

#include <QCoreApplication>
#include <QDir>

QString exampleScenarioDir() {
    // Found as the desk's fonts are: the programs of the build tree sit up to three folders below its top.
    constexpr int parentsSearched = 3;
    const QString subdir = QStringLiteral("share/torvane/scenariusze");
    QDir dir(QCoreApplication::applicationDirPath());
    for (int parents = 0; parents <= parentsSearched; ++parents) {
        if (dir.exists(subdir)) {
            return dir.filePath(subdir);
        }
        if (!dir.cdUp()) {
            break;
        }
    }
    return {};
}

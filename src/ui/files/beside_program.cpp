/*
 * Searches upwards from the executable's folder, trying the installed name before the built one at
 * each level.
 */
#include "ui/files/beside_program.h"

#include <QCoreApplication>
#include <QDir>

QString folderBesideProgram(const QString& installed, const QString& built) {
    // Pass 0 is the executable's own folder, so up to four are tried.
    constexpr int parentsSearched = 3;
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

#pragma once

#include <QString>

// A folder the program carries beside itself: `installed` below the install prefix (the installed program
// sits in bin/, one folder below it), or `built` below the top of the build tree (the programs built there
// sit up to three folders below it). The nearest of the executable's folder and its parents that has
// either wins; empty when none has.
QString folderBesideProgram(const QString& installed, const QString& built);

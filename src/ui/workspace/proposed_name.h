#pragma once

#include <QDateTime>
#include <QString>

// The file name a save or print dialog proposes: what is saved and when, so that saving again does not
// offer to overwrite the last file. `subject` is reduced to letters, digits and hyphens
// ("Obwód Nc, stacja A" at 05:12 on 13 Dec 2026 with "png": "Obwod-Nc-stacja-A-2026-12-13-0512.png");
// an empty `suffix` gives the name alone.
[[nodiscard]] QString proposedFileName(const QString& subject, const QDateTime& when, const QString& suffix);

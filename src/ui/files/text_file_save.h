#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Writes `bytes` to `path` through a temporary file beside it that replaces it only when complete.
// On failure nothing is left and a message titled `title` says why, in Polish; false then.
bool saveTextFile(QWidget* parent, const QString& path, const QByteArray& bytes, const QString& title,
                  const QString& errorObjectName);

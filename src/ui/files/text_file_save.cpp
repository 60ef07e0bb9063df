/*
 * Writes bytes through QSaveFile and, on failure, shows the reason under the file's bare name.
 */
#include "ui/files/text_file_save.h"

#include <QFileInfo>
#include <QSaveFile>

#include "ui/files/file_choice.h"

bool saveTextFile(QWidget* parent, const QString& path, const QByteArray& bytes, const QString& title,
                  const QString& errorObjectName) {
    QSaveFile file(path);
    // The chain stops at the first failure, so commit runs only after every byte was accepted.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        // Read first, as cancelWriting changes the error.
        const QString reason = fileErrorWords(file.error(), true);
        file.cancelWriting();
        showMessage(parent, title,
                    QStringLiteral("Nie udało się zapisać pliku „%1”: %2. Nic nie zostało zapisane.")
                        .arg(QFileInfo(path).fileName(), reason),
                    errorObjectName);
    }
    return written;
}

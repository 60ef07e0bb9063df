#pragma once

#include <functional>

#include <QList>
#include <QString>

class QIODevice;
class QWidget;

// The one way the program saves a file the user asked for: a save dialog that does not block the other
// windows, the chosen type's suffix added when the name has none, the bytes written to a temporary file
// beside the target and renamed into place only when whole, and a Polish message when anything fails.

struct SaveFormat {
    QString description;  // "Obraz PNG"
    QString suffix;       // "png", without the dot
};

// Asks where to save (window-modal on `parent`, returns at once) and calls `chosen` with the path, the
// suffix of the chosen format added when the name has none. Cancelling calls nothing. The dialog's
// objectName is `objectName`; `suggestedName` is the name offered first, its suffix that of the first
// format.
void askWhereToSave(QWidget* parent, const QString& title, const QString& objectName, const QString& suggestedName,
                    const QList<SaveFormat>& formats, std::function<void(const QString& path)> chosen);

// Writes `path` through a temporary file beside it: `write` fills the device and says whether it
// succeeded. Returns an empty string, or a Polish message naming the file and the reason; after a
// failure the target is as it was and no temporary file is left.
[[nodiscard]] QString saveFile(const QString& path, const std::function<bool(QIODevice& out)>& write);

// The same for bytes already in memory.
[[nodiscard]] QString saveFile(const QString& path, const QByteArray& bytes);

// Shows a message about a file (a failed save, a file that cannot be read), window-modal on `parent` and
// without blocking; it deletes itself. File names and lines come from the user: shown as plain text.
void showFileMessage(QWidget* parent, const QString& title, const QString& message, const QString& objectName);

// Tests answer the dialog themselves: while set, `askWhereToSave` calls this instead of opening one and
// takes its path as it is (an empty path means cancelled). An empty function restores the dialog.
using SavePathChooser = std::function<QString(QWidget* parent, const QString& title, const QList<SaveFormat>&)>;
void setSavePathChooserForTest(SavePathChooser chooser);

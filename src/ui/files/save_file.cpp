/*
 * Asks for a path and writes files whole or not at all. askWhereToSave hands the path to a
 * callback, either later from the dialog's signal or at once when a test chooser is set, so
 * callers must not count on either order. saveFile reports failure as text built by reason and
 * failure, which callers can pass to showFileMessage.
 */
#include "ui/files/save_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStringList>

namespace {

SavePathChooser& chooserForTest() {
    static SavePathChooser chooser;
    return chooser;
}

QString filterOf(const SaveFormat& format) {
    return QStringLiteral("%1 (*.%2)").arg(format.description, format.suffix);
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Why `path` could not be written, in Polish (the system's own words are English).
QString reason(const QString& path, const QSaveFile& file, bool writeFailed) {
    // The path is examined before the device's error, because saveFile refuses a folder without
    // opening it and the device then has no error to report.
    const QFileInfo target(path);
    if (target.isDir()) {
        return QStringLiteral("to jest folder");
    }
    if (!target.absoluteDir().exists()) {
        return QStringLiteral("folder „%1” nie istnieje").arg(shown(target.absolutePath()));
    }
    switch (file.error()) {
        case QFileDevice::OpenError:
        case QFileDevice::PermissionsError: return QStringLiteral("brak uprawnień do zapisu w tym miejscu");
        case QFileDevice::RenameError: return QStringLiteral("nie można zastąpić istniejącego pliku");
        case QFileDevice::ResourceError: return QStringLiteral("brak miejsca na dysku albo zasobów systemu");
        default: break;
    }
    // Reached when the error code has no wording of its own; `writeFailed` tells a device failure
    // from a `write` callback that gave up by itself.
    return writeFailed ? QStringLiteral("błąd zapisu (może brakuje miejsca na dysku)")
                       : QStringLiteral("nie udało się przygotować zawartości pliku");
}

QString failure(const QString& path, const QString& why) {
    return QStringLiteral("Nie udało się zapisać pliku „%1”: %2. Nic nie zostało zapisane.").arg(shown(path), why);
}

}  // namespace

void askWhereToSave(QWidget* parent, const QString& title, const QString& objectName, const QString& suggestedName,
                    const QList<SaveFormat>& formats, std::function<void(const QString& path)> chosen) {
    if (chooserForTest()) {
        const QString path = chooserForTest()(parent, title, formats);
        if (!path.isEmpty()) {
            chosen(path);
        }
        return;
    }
    // A format of "Obraz PNG" and "png" becomes "Obraz PNG (*.png)"; Qt expects the entries
    // separated by two semicolons.
    QStringList filters;
    for (const SaveFormat& format : formats) {
        filters << filterOf(format);
    }
    auto* dialog = new QFileDialog(parent, title, QString(), filters.join(QStringLiteral(";;")));
    dialog->setObjectName(objectName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    if (!formats.isEmpty()) {
        dialog->setDefaultSuffix(formats.front().suffix);
    }
    if (!suggestedName.isEmpty()) {
        dialog->selectFile(suggestedName);
    }
    // The dialog adds the default suffix to a bare name; it has to follow the type the user picks.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, formats](const QString& filter) {
        // The signal carries only the filter's text, so the format is found by building the same
        // text again with filterOf.
        for (const SaveFormat& format : formats) {
            if (filter == filterOf(format)) {
                dialog->setDefaultSuffix(format.suffix);
            }
        }
    });
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [chosen = std::move(chosen)](const QString& path) {
        if (!path.isEmpty()) {
            chosen(path);
        }
    });
    dialog->open();
}

QString saveFile(const QString& path, const std::function<bool(QIODevice& out)>& write) {
    QSaveFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly)) {
        return failure(path, reason(path, file, false));
    }
    // A `write` that returns true is not enough: an error left on the device by an earlier write
    // also counts as failure.
    const bool written = write(file) && file.error() == QFileDevice::NoError;
    if (!written) {
        // The reason is taken before cancelWriting, which sets an error of its own.
        const QString why = reason(path, file, file.error() != QFileDevice::NoError);
        file.cancelWriting();
        return failure(path, why);
    }
    // Only commit replaces the target, so a failure up to here leaves the old file as it was.
    if (!file.commit()) {
        return failure(path, reason(path, file, true));
    }
    return {};
}

QString saveFile(const QString& path, const QByteArray& bytes) {
    // A short write counts as failure. Capturing `bytes` by reference is fine because the callback
    // runs before this call returns.
    return saveFile(path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

void showFileMessage(QWidget* parent, const QString& title, const QString& message, const QString& objectName) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, parent);
    box->setObjectName(objectName);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void setSavePathChooserForTest(SavePathChooser chooser) { chooserForTest() = std::move(chooser); }

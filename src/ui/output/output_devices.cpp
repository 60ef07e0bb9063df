/*
 * Finds the output module beside the program, loads it once and hands out its devices. saveSvg()
 * gets them from outputDevices(), which keeps the first result of loadOutputModule() for the rest
 * of the run, then paints through a device the module makes into the file that saveFile()
 * provides. Failures come back as message text, not as exceptions.
 */
#include "ui/output/output_devices.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPaintDevice>
#include <QPainter>

#include "ui/files/beside_program.h"
#include "ui/files/save_file.h"

QString outputModuleFileName() { return QStringLiteral(TORVANE_OUTPUT_MODULE); }

OutputModule loadOutputModule(const QString& folder) {
    // An empty folder must stay an empty path: QDir would take it as the current directory and
    // look for the module there.
    const QString path = folder.isEmpty() ? QString() : QDir(folder).filePath(outputModuleFileName());
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return {nullptr, QStringLiteral("Nie znaleziono modułu zapisu i wydruku „%1”: program nie jest "
                                        "zainstalowany w całości. Zainstaluj go ponownie.")
                             .arg(path.isEmpty() ? outputModuleFileName() : QDir::toNativeSeparators(path))};
    }
    // A library loaded stays loaded when its QLibrary goes.
    QLibrary library(path);
    using Entry = const OutputDevices* (*)();
    // resolve() loads the library itself when needed, so a file that will not load and one without
    // the entry both end in the null branch.
    const auto entry = reinterpret_cast<Entry>(library.resolve(kOutputDevicesEntry));
    if (entry == nullptr) {
        // The loader's own words are for whoever looks into it, not for the message.
        qWarning("%s", qPrintable(library.errorString()));
        library.unload();
        return {nullptr, QStringLiteral("Nie udało się wczytać modułu zapisu i wydruku „%1”: plik jest uszkodzony "
                                        "albo pochodzi z innej wersji programu. Zainstaluj program ponownie.")
                             .arg(QDir::toNativeSeparators(path))};
    }
    return {entry(), {}};
}

const OutputDevices* outputDevices(QString* error) {
    // A failed load is kept as well: later calls repeat the same error without trying again.
    static const OutputModule loaded = loadOutputModule(
        folderBesideProgram(QStringLiteral(TORVANE_OUTPUT_INSTALL_DIR), QStringLiteral(TORVANE_OUTPUT_BUILD_DIR)));
    if (loaded.devices == nullptr && error != nullptr) {
        *error = loaded.error;
    }
    return loaded.devices;
}

QString saveSvg(const QString& path, QSize size, const QString& title, const QString& description,
                const std::function<void(QPainter&)>& paint) {
    QString error;
    const OutputDevices* devices = outputDevices(&error);
    if (devices == nullptr) {
        return error;
    }
    return saveFile(path, [&](QIODevice& out) {
        // Declared before the painter so that it outlives it.
        const std::unique_ptr<QPaintDevice> svg = devices->svgWriter(out, size, title, description);
        QPainter painter;
        if (!painter.begin(svg.get())) {
            return false;
        }
        paint(painter);
        return painter.end();
    });
}

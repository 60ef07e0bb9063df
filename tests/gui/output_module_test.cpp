// Saving as SVG and printing come from a module loaded when first needed: the program starts without Qt SVG
// and Qt print support, finds the module beside itself, and says in Polish why when it cannot load one.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPaintDevice>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/output/output_devices.h"

namespace {

bool mapped(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

}  // namespace

class OutputModuleTest : public QObject {
    Q_OBJECT

private slots:
    void loadedOnlyWhenFirstNeeded();
    void refusesWhatIsNotTheModule_data();
    void refusesWhatIsNotTheModule();
};

void OutputModuleTest::loadedOnlyWhenFirstNeeded() {
    QVERIFY(!mapped("libQt6Svg"));
    QVERIFY(!mapped("libQt6PrintSupport"));
    QString error;
    const OutputDevices* devices = outputDevices(&error);
    QVERIFY2(devices != nullptr, qPrintable(error));
    QVERIFY(mapped("libQt6Svg"));
    QVERIFY(mapped("libQt6PrintSupport"));
    QCOMPARE(outputDevices(nullptr), devices);  // loaded once

    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    {
        const std::unique_ptr<QPaintDevice> svg =
            devices->svgWriter(out, QSize(40, 30), QStringLiteral("Próba"), QStringLiteral("Opis próby"));
        QPainter painter(svg.get());
        painter.fillRect(QRect(5, 5, 10, 10), Qt::red);
    }
    const QByteArray written = out.data();
    QVERIFY(written.contains("<svg"));
    QVERIFY(written.contains("viewBox=\"0 0 40 30\""));
    QVERIFY(written.contains("<title>Próba</title>"));
}

void OutputModuleTest::refusesWhatIsNotTheModule_data() {
    QTest::addColumn<QString>("content");  // what the folder's module file is
    QTest::addColumn<QString>("message");  // how the message starts
    const QString notFound = QStringLiteral("Nie znaleziono modułu zapisu i wydruku „");
    const QString notLoaded = QStringLiteral("Nie udało się wczytać modułu zapisu i wydruku „");
    QTest::newRow("no folder") << QString() << notFound;
    QTest::newRow("no file") << QStringLiteral("none") << notFound;
    QTest::newRow("random bytes") << QStringLiteral("random") << notLoaded;
    QTest::newRow("another library") << QStringLiteral("plugin") << notLoaded;
}

void OutputModuleTest::refusesWhatIsNotTheModule() {
    QFETCH(QString, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString module = dir.filePath(outputModuleFileName());
    if (content == QStringLiteral("random")) {
        QFile file(module);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes(4096, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
        }
        file.write("\x7f"
                   "ELF");  // past the first check of a library's header
        file.write(bytes);
    } else if (content == QStringLiteral("plugin")) {
        // A library that loads but is not the module: one of Qt's own image format plugins.
        const QString plugin =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/libqico.so");
        QVERIFY2(QFile::copy(plugin, module), qPrintable(plugin));
    }
    const OutputModule loaded = loadOutputModule(content.isEmpty() ? QString() : dir.path());
    QVERIFY(loaded.devices == nullptr);
    QVERIFY2(loaded.error.startsWith(message), qPrintable(loaded.error));
    QVERIFY(loaded.error.contains(content.isEmpty() ? outputModuleFileName() : QDir::toNativeSeparators(module)));
    QVERIFY2(loaded.error.endsWith(QStringLiteral("ponownie.")), qPrintable(loaded.error));  // no loader's jargon
}

QTEST_MAIN(OutputModuleTest)
#include "output_module_test.moc"

// The one way the program saves: whole file or nothing, the chosen type's suffix, a Polish reason.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/files/save_file.h"

namespace {

QStringList entries(const QString& folder) {
    // Hidden and system entries are listed too, so a temporary file left under a dot name shows up
    // in a comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so only a comparison with non-empty bytes also
    // proves that the file exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data"; QFETCH picks
// the row's values by column name, so names and types must agree in both.
class SaveFileTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheWholeFile();
    void failureLeavesTheOldFileAndNoTemporary_data();
    void failureLeavesTheOldFileAndNoTemporary();
    void dialogAddsTheChosenTypesSuffix_data();
    void dialogAddsTheChosenTypesSuffix();
};

void SaveFileTest::writesTheWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wynik.txt"));
    QCOMPARE(saveFile(path, QByteArray("stare")), QString());
    // The path now holds a file, so this save has to replace old content; an empty message means
    // success.
    QCOMPARE(saveFile(path, QByteArray("nowe, dłuższe")), QString());
    QCOMPARE(contents(path), QByteArray("nowe, dłuższe"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("wynik.txt")});
}

void SaveFileTest::failureLeavesTheOldFileAndNoTemporary_data() {
    // Places that fail for every user, root included, which the tests may run as.
    QTest::addColumn<QString>("where");  // relative to a fresh folder holding "stary.txt" and a file "plik"
    QTest::addColumn<bool>("writerFails");
    QTest::addColumn<QString>("reason");
    // The path is good here and the target exists: only the writer's false return makes the save
    // fail.
    QTest::newRow("the content cannot be made") << "stary.txt" << true << "nie udało się przygotować zawartości";
    QTest::newRow("no such folder") << "brak/wynik.txt" << false << "folder „";
    QTest::newRow("a file in place of the folder") << "plik/wynik.txt" << false << "nie istnieje";
    QTest::newRow("a folder in place of the file") << "." << false << "to jest folder";
    // An absolute path is used as it stands, not joined to the fresh folder.
    QTest::newRow("read-only file system") << "/proc/torvane-wynik.txt" << false << "brak uprawnień";
}

void SaveFileTest::failureLeavesTheOldFileAndNoTemporary() {
    QFETCH(QString, where);
    QFETCH(bool, writerFails);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QCOMPARE(saveFile(dir.filePath(QStringLiteral("stary.txt")), QByteArray("stara treść")), QString());
    // An empty plain file, so that "plik/wynik.txt" asks for a folder where a file stands.
    QCOMPARE(saveFile(dir.filePath(QStringLiteral("plik")), QByteArray()), QString());
    // Taken after the setup and before the failing save, so any extra entry later comes from that
    // save.
    const QStringList before = entries(dir.path());
    const QString path = QDir::isAbsolutePath(where) ? where : QDir(dir.path()).filePath(where);

    // Bytes go out before the result is returned, so a failing writer leaves partial content that
    // must not reach "stary.txt".
    const QString message = saveFile(path, [writerFails](QIODevice& out) {
        out.write("część, ");
        return !writerFails;
    });
    // The message is checked in three parts: the path with native separators, the row's reason,
    // and the closing sentence.
    QVERIFY2(
        message.startsWith(QStringLiteral("Nie udało się zapisać pliku „%1”: ").arg(QDir::toNativeSeparators(path))),
        qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("Nic nie zostało zapisane.")), qPrintable(message));
    QCOMPARE(entries(dir.path()), before);
    QCOMPARE(contents(dir.filePath(QStringLiteral("stary.txt"))), QByteArray("stara treść"));
}

void SaveFileTest::dialogAddsTheChosenTypesSuffix_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("first type, bare name") << 0 << "rysunek"
                                           << "rysunek.png";
    QTest::newRow("second type, bare name") << 1 << "rysunek"
                                            << "rysunek.svg";
    // SVG is the chosen type, yet the typed ".png" is kept and nothing is appended.
    QTest::newRow("a suffix typed stays") << 1 << "rysunek.png"
                                          << "rysunek.png";
}

void SaveFileTest::dialogAddsTheChosenTypesSuffix() {
    QFETCH(int, format);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    QWidget parent;
    parent.show();
    QString chosen;
    int calls = 0;
    const QList<SaveFormat> formats{{QStringLiteral("Obraz PNG"), QStringLiteral("png")},
                                    {QStringLiteral("Rysunek SVG"), QStringLiteral("svg")}};
    askWhereToSave(&parent, QStringLiteral("Zapisz"), QStringLiteral("ZapiszDialog"), QStringLiteral("obraz.png"),
                   formats, [&](const QString& path) {
                       chosen = path;
                       ++calls;
                   });
    // It returns at once: the dialog is window-modal, not a nested event loop.
    auto* dialog = parent.findChild<QFileDialog*>(QStringLiteral("ZapiszDialog"));
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitFor([dialog] { return dialog->isVisible(); }, 2000));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    dialog->setDirectory(dir.path());
    dialog->selectNameFilter(dialog->nameFilters().at(format));
    // Selecting a filter from code is not the user's choice that this signal reports, so the
    // signal is sent by hand.
    emit dialog->filterSelected(dialog->nameFilters().at(format));
    // This is the object name inside Qt's own widget dialog; a native dialog would have no such
    // child.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    // Without this the typed name would mix with the suggested "obraz.png".
    name->clear();
    QTest::keyClicks(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
    // Waits until the dialog is gone from its parent, not merely hidden; the dialog and name
    // pointers must not be used after this.
    QVERIFY(QTest::qWaitFor([&parent] { return parent.findChild<QFileDialog*>() == nullptr; }, 2000));
    QCOMPARE(calls, 1);
    QCOMPARE(QFileInfo(chosen).fileName(), saved);
}

QTEST_MAIN(SaveFileTest)
#include "widgets_save_file_test.moc"

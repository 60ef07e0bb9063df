// Handouts and the window's size: a printed PDF has every font embedded and no text under 10 pt (read
// back with poppler's tools), a failed print says so in Polish, and the window opens showing the widest
// circuit whole or fitted, never larger than the screen (this test also runs at a scale of 2).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "diagram/block_circuits.h"
#include "teaching/desk_session.h"
#include "ui/diagram/circuit_diagram_window.h"
#include "ui/diagram/diagram_canvas.h"
#include "ui/fonts.h"

using namespace torvane;
using namespace torvane::diagram;

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class DiagramHandoutTest : public QObject {
    Q_OBJECT

private slots:
    // The program's own fonts, as it runs: the desk's bitmap font is the application's.
    void initTestCase() {
        registerDeskFonts();
        QApplication::setFont(deskFont(kDeskFont8pt));
    }
    void init() {
        session_ = std::make_unique<DeskSession>();
        session_->FormCreate();
        window_ = std::make_unique<CircuitDiagramWindow>(*session_, blockCircuits());
        window_->showNonModal();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
        session_.reset();
    }

    void aPrintedHandoutEmbedsItsFontsAndReadsAtTenPoints_data();
    void aPrintedHandoutEmbedsItsFontsAndReadsAtTenPoints();
    void aFailedPrintSaysWhyInPolish();
    void theWindowShowsTheWidestCircuitWithinTheScreen();

private:
    std::unique_ptr<DeskSession> session_;
    std::unique_ptr<CircuitDiagramWindow> window_;
};

void DiagramHandoutTest::aPrintedHandoutEmbedsItsFontsAndReadsAtTenPoints_data() {
    QTest::addColumn<int>("relay");
    QTest::addColumn<int>("station");
    QTest::newRow("Wbl A, the widest") << static_cast<int>(RelayField::Wbl) << static_cast<int>(Station::A);
    QTest::newRow("Op A, two windings") << static_cast<int>(RelayField::Op) << static_cast<int>(Station::A);
    QTest::newRow("Ic B, the narrowest") << static_cast<int>(RelayField::Ic) << static_cast<int>(Station::B);
}

void DiagramHandoutTest::aPrintedHandoutEmbedsItsFontsAndReadsAtTenPoints() {
    QFETCH(int, relay);
    QFETCH(int, station);
    if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftohtml")).isEmpty()) {
        QSKIP("poppler-utils are not installed (scripts/install-deps.sh installs them)");
    }
    for (UserAction a : {UserAction::rg1, UserAction::bwbl1, UserAction::bpoz2}) {
        session_->perform(a);
    }
    window_->refresh();
    QVERIFY(window_->openRelay(static_cast<RelayField>(relay), static_cast<Station>(station)));
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("obwód.pdf")));
    QCOMPARE(window_->printTo(printer), QString());

    // Every font embedded: the "emb" column of pdffonts.
    const QStringList fonts = run(QStringLiteral("pdffonts"), {printer.outputFileName()}).split(QLatin1Char('\n'));
    QVERIFY(fonts.size() > 3);
    int listed = 0;
    for (const QString& line : fonts.mid(2)) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns.size() >= 6) {
            ++listed;
            QCOMPARE(columns.at(columns.size() - 5), QStringLiteral("yes"));
        }
    }
    QVERIFY(listed > 0);

    // Every text's size, in points (at a zoom of 1 a pixel of pdftohtml is a point).
    const QString xml =
        run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                                          QStringLiteral("-zoom"), QStringLiteral("1"), printer.outputFileName()});
    static const QRegularExpression fontspec(QStringLiteral("<fontspec [^>]*size=\"([0-9.]+)\""));
    int sizes = 0;
    for (auto it = fontspec.globalMatch(xml); it.hasNext();) {
        const double size = it.next().captured(1).toDouble();
        ++sizes;
        QVERIFY2(size >= 10, qPrintable(QStringLiteral("text at %1 pt").arg(size)));
    }
    QVERIFY(sizes > 0);
    // The header and the text form are there, as text.
    QVERIFY(xml.contains(QStringLiteral("Stacja")));
    QVERIFY(xml.contains(QStringLiteral("Usterka")));
    QVERIFY(xml.contains(QStringLiteral("Wydrukowano")));

    // With TORVANE_SCREENSHOT set to a folder, the first page of the widest circuit's handout is saved
    // there as a picture for the README.
    const QString target = qEnvironmentVariable("TORVANE_SCREENSHOT");
    if (!target.isEmpty() && relay == static_cast<int>(RelayField::Wbl)) {
        QVERIFY(QProcess::execute(QStringLiteral("pdftoppm"),
                                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                   QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                   printer.outputFileName(),
                                   QDir(target).filePath(QStringLiteral("circuit-handout"))}) == 0);
    }
}

void DiagramHandoutTest::aFailedPrintSaysWhyInPolish() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nie-ma-takiego-folderu/obwód.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const QString error = window_->printTo(printer);
    QVERIFY(error.startsWith(QStringLiteral("Nie udało się zapisać wydruku schematu do pliku „")));
    QVERIFY(error.contains(QDir::toNativeSeparators(path)));
    QVERIFY(!QFile::exists(path));
}

void DiagramHandoutTest::theWindowShowsTheWidestCircuitWithinTheScreen() {
    const QRect available = window_->screen()->availableGeometry();
    const QSize preferred = window_->preferredSize();
    QVERIFY(preferred.width() <= available.width());
    QVERIFY(preferred.height() <= available.height());
    QVERIFY(window_->frameGeometry().height() <= available.height());
    QVERIFY(window_->frameGeometry().width() <= available.width());
    auto* scroll = window_->findChild<QScrollArea*>(QStringLiteral("przewijanieSchematu"));
    for (RelayField relay : {RelayField::Wbl, RelayField::Dp, RelayField::Op, RelayField::Lzs}) {
        QVERIFY(window_->openRelay(relay, Station::A));
        QCoreApplication::processEvents();
        const DiagramCanvas* canvas = window_->canvas();
        const double drawn = canvas->diagramLayout().width * canvas->zoom();
        // Whole at its own size, or shrunk to the view's width (down to a legible limit).
        if (canvas->zoom() > 0.6) {
            QVERIFY2(drawn <= scroll->viewport()->width() + 1, qPrintable(QString::number(drawn)));
        }
    }
}

QTEST_MAIN(DiagramHandoutTest)
#include "diagram_handout_test.moc"

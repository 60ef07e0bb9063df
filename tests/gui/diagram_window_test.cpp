// The circuit diagram window on its own, over a desk session and the sample circuits: it follows a run,
// names and opens contacts, goes back and forward, works from the keyboard, exports, prints, hides the
// fault on request, and what it draws agrees with its model.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "diagram/block_circuits.h"
#include "diagram/diagram_layout.h"
#include "teaching/desk_session.h"
#include "teaching/narration.h"
#include "tests/diagram/layout_checks.h"
#include "tests/diagram/sample_circuits.h"
#include "ui/diagram/circuit_diagram_window.h"
#include "ui/diagram/diagram_canvas.h"
#include "ui/diagram/diagram_export.h"
#include "ui/diagram/diagram_painter.h"

using namespace torvane;
using namespace torvane::diagram;

namespace {

QPoint pointOf(Point p) { return {static_cast<int>(p.x), static_cast<int>(p.y)}; }

// The first contact with this label, or -1.
int contactLabelled(const CircuitDiagram& d, const std::string& label) {
    for (std::size_t i = 0; i < d.contacts.size(); ++i) {
        if (d.contacts[i].label == label) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const PlacedContact& placed(const DiagramLayout& l, int index) {
    for (const PlacedContact& pc : l.contacts) {
        if (static_cast<int>(pc.index) == index) {
            return pc;
        }
    }
    qFatal("contact %d not placed", index);
}

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

}  // namespace

class DiagramWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        session_ = std::make_unique<DeskSession>();
        session_->FormCreate();
        window_ = std::make_unique<CircuitDiagramWindow>(*session_, diagramtest::allSamples());
        window_->showNonModal();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
        session_.reset();
    }

    void followsARunWithItsMarksAndEntry();
    void hoverNamesTheContactAndAClickOpensItsRelaysCircuit();
    void backAndForwardByButtonsAndKeys();
    void theKeyboardAloneChoosesAndOpensAContact();
    void exportsPngAndSvgAndLeavesNothingOnError();
    void printsToAPdfFile();
    void drawingAgreesWithItsModel_data();
    void drawingAgreesWithItsModel();
    void aHiddenFaultIsNeitherDrawnNorNamed();
    void layoutHoldsWithTheRealFontAtEveryScale();
    void screenshot();

private:
    DiagramCanvas* canvas() { return window_->canvas(); }
    template <typename T>
    T* child(const char* name) {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }
    void perform(UserAction a) {
        session_->perform(a);
        window_->refresh();
    }

    std::unique_ptr<DeskSession> session_;
    std::unique_ptr<CircuitDiagramWindow> window_;
};

void DiagramWindowTest::followsARunWithItsMarksAndEntry() {
    QVERIFY(window_->openRelay(RelayField::Wbl, Station::A));
    QCOMPARE(child<QLabel>("przebieg")->text(), QStringLiteral("Ostatnia czynność: jeszcze żadnej."));
    perform(UserAction::bwbl1);  // Wbl at A picks up
    const CircuitDiagram& d = canvas()->diagram();
    QVERIFY(d.coils.at(0).energised);
    QVERIFY(d.coils.at(0).changed);
    const int holding = contactLabelled(d, "Wbl");
    QVERIFY(holding >= 0);
    QVERIFY(d.contacts[static_cast<std::size_t>(holding)].closed);
    QVERIFY(d.contacts[static_cast<std::size_t>(holding)].changed);
    QCOMPARE(child<QLabel>("przebieg")->text(),
             QStringLiteral("Ostatnia czynność: ") + QString::fromStdString(entryText(session_->history().back())));
    QVERIFY(child<QPlainTextEdit>("opisTekstowy")
                ->toPlainText()
                .contains(QStringLiteral("Przekaźnik Wbl stacji A: wzbudzony")));

    perform(UserAction::bpoz2);  // permission from B: Wbl A lets go again
    QVERIFY(!canvas()->diagram().coils.at(0).energised);
    QVERIFY(canvas()->diagram().coils.at(0).changed);
    perform(UserAction::rg3);  // choosing a row changes no relay: nothing marked
    for (const DiagramContact& c : canvas()->diagram().contacts) {
        QVERIFY2(!c.changed, c.label.c_str());
    }
    QVERIFY(!canvas()->diagram().coils.at(0).changed);
}

void DiagramWindowTest::hoverNamesTheContactAndAClickOpensItsRelaysCircuit() {
    QVERIFY(window_->openRelay(RelayField::Wbl, Station::A));
    const int op = contactLabelled(canvas()->diagram(), "Op");
    const QPoint at = pointOf(placed(canvas()->diagramLayout(), op).symbol.centre());
    QTest::mouseMove(canvas(), at);
    QTRY_COMPARE(child<QLabel>("wskazanyStyk")->text(),
                 QStringLiteral("styk tylny przekaźnika Op stacji A: zamknięty"));
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, at);
    QCOMPARE(window_->currentSite(), (CircuitSite{CircuitId::Op, Station::A}));
    QCOMPARE(child<QComboBox>("przekaznik")->currentText(), QStringLiteral("Op"));
    QVERIFY(window_->windowTitle().endsWith(QStringLiteral("Obwód przekaźnika Op stacji A")));

    // A key's contact has no circuit: the window stays and says why.
    QVERIFY(window_->openRelay(RelayField::Wbl, Station::B));
    const int key = contactLabelled(canvas()->diagram(), "przycisk Wbl");
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, pointOf(placed(canvas()->diagramLayout(), key).symbol.centre()));
    QCOMPARE(window_->currentSite(), (CircuitSite{CircuitId::Wbl, Station::B}));
    QCOMPARE(child<QLabel>("wskazanyStyk")->text(), QStringLiteral("To styk przycisku: przycisk nie ma obwodu."));
    // Nor has the exit signal.
    const int signal = contactLabelled(canvas()->diagram(), "semafor");
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, pointOf(placed(canvas()->diagramLayout(), signal).symbol.centre()));
    QCOMPARE(window_->currentSite(), (CircuitSite{CircuitId::Wbl, Station::B}));
    QCOMPARE(child<QLabel>("wskazanyStyk")->text(),
             QStringLiteral("Program nie pokazuje obwodu semafora wyjazdowego stacji B."));
}

void DiagramWindowTest::backAndForwardByButtonsAndKeys() {
    window_->openRelay(RelayField::Wbl, Station::A);
    window_->openRelay(RelayField::Ic, Station::A);  // evaluated for B
    QCOMPARE(window_->currentSite(), (CircuitSite{CircuitId::Ic, Station::B}));
    QCOMPARE(child<QComboBox>("stacja")->currentIndex(), 0);
    window_->openRelay(RelayField::Pwl, Station::A);  // the line circuit of B
    QCOMPARE(window_->currentSite(), (CircuitSite{CircuitId::PwlLzs, Station::B}));
    QCOMPARE(child<QComboBox>("stacja")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>("przekaznik")->currentText(), QStringLiteral("Lzs i Pwl stacji A"));

    QTest::mouseClick(child<QPushButton>("wstecz"), Qt::LeftButton);
    QCOMPARE(window_->currentSite(), (CircuitSite{CircuitId::Ic, Station::B}));
    QTest::keyClick(window_.get(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(window_->currentSite(), (CircuitSite{CircuitId::Wbl, Station::A}));
    QVERIFY(!child<QPushButton>("wstecz")->isEnabled());
    QVERIFY(!window_->goBack());
    QTest::keyClick(window_.get(), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(window_->currentSite(), (CircuitSite{CircuitId::Ic, Station::B}));
    QTest::mouseClick(child<QPushButton>("dalej"), Qt::LeftButton);
    QCOMPARE(window_->currentSite(), (CircuitSite{CircuitId::PwlLzs, Station::B}));
    QVERIFY(!child<QPushButton>("dalej")->isEnabled());

    // A new circuit after going back drops what lay ahead.
    window_->goBack();
    window_->openRelay(RelayField::Nc, Station::B);
    QVERIFY(!window_->goForward());
    QVERIFY(window_->goBack());
    QCOMPARE(window_->currentSite(), (CircuitSite{CircuitId::Ic, Station::B}));
}

void DiagramWindowTest::theKeyboardAloneChoosesAndOpensAContact() {
    window_->openRelay(RelayField::Wbl, Station::A);
    child<QComboBox>("stacja")->setFocus();
    // Tab order: station, relay, back and forward (both disabled: nothing to retrace yet), "Krok po kroku"
    // (its step buttons disabled: not stepping), the drawing.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), canvas());
    const int op = contactLabelled(canvas()->diagram(), "Op");
    for (int i = 0; i <= op; ++i) {
        QTest::keyClick(canvas(), Qt::Key_Right);
    }
    QCOMPARE(canvas()->focusedContact(), op);
    QCOMPARE(child<QLabel>("wskazanyStyk")->text(), QStringLiteral("styk tylny przekaźnika Op stacji A: zamknięty"));
    QTest::keyClick(canvas(), Qt::Key_Return);
    QCOMPARE(window_->currentSite(), (CircuitSite{CircuitId::Op, Station::A}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QPlainTextEdit>("opisTekstowy"));
    // The relay list from the keyboard.
    child<QComboBox>("przekaznik")->setFocus();
    QTest::keyClick(child<QComboBox>("przekaznik"), Qt::Key_Home);
    QCOMPARE(window_->currentSite(), (CircuitSite{CircuitId::Wbl, Station::A}));
}

void DiagramWindowTest::exportsPngAndSvgAndLeavesNothingOnError() {
    window_->openRelay(RelayField::Lzs, Station::A);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("obwód.png"));
    const QString svg = dir.filePath(QStringLiteral("obwód.svg"));
    QCOMPARE(window_->exportTo(png), QString());
    QCOMPARE(window_->exportTo(svg), QString());
    const QImage image(png);
    QCOMPARE(image.size(), canvas()->sizeHint());
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox().size(), canvas()->sizeHint());
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    QVERIFY(svgFile.readAll().contains("Obwód przekaźników Lzs stacji A i Pwl stacji B"));

    const QString missing = dir.filePath(QStringLiteral("nie ma/obwód.png"));
    const QString error = window_->exportTo(missing);
    QVERIFY(error.startsWith(QStringLiteral("Nie udało się zapisać pliku „")));
    QVERIFY(!QFile::exists(missing));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary file either
}

void DiagramWindowTest::printsToAPdfFile() {
    window_->openRelay(RelayField::Dp, Station::B);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("obwód.pdf")));
    QCOMPARE(window_->printTo(printer), QString());
    QFile pdf(printer.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.size() > 1000);
    QVERIFY(pdf.read(5) == "%PDF-");
    // It was written beside its place and renamed: nothing else is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("obwód.pdf")});

    // A print that cannot go out is said, not passed over.
    printer.setOutputFileName(dir.filePath(QStringLiteral("nie ma/obwód.pdf")));
    const QString error = window_->printTo(printer);
    QVERIFY2(error.startsWith(QStringLiteral("Nie udało się zapisać wydruku schematu do pliku „")), qPrintable(error));
    QVERIFY(!QFile::exists(printer.outputFileName()));
}

void DiagramWindowTest::drawingAgreesWithItsModel_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// A closed contact's gap is filled, an open one's is not, and the break shows in the fault colour where
// the layout puts it, on the window's own drawing and in images at every scale.
void DiagramWindowTest::drawingAgreesWithItsModel() {
    QFETCH(double, scale);
    perform(UserAction::rg1);
    perform(UserAction::bwbl1);  // arms the Wbl fault: the circuit is broken
    window_->openRelay(RelayField::Wbl, Station::A);
    const CircuitDiagram& d = canvas()->diagram();
    const DiagramLayout& l = canvas()->diagramLayout();
    QVERIFY(d.broken);
    QVERIFY(l.breakMark);
    const QImage grabbed = canvas()->grab().toImage();
    const QImage rendered = diagramview::renderImage(d, l, scale);
    int closed = 0;
    int open = 0;
    for (const QImage& image : {grabbed, rendered}) {
        const double s = image.devicePixelRatio();
        auto pixel = [&](Point p) { return image.pixelColor(static_cast<int>(p.x * s), static_cast<int>(p.y * s)); };
        for (const PlacedContact& pc : l.contacts) {
            // Near the gap's top edge, clear of a back contact's slash.
            const Point probe{pc.gap.centre().x, pc.gap.y + 2};
            const bool isClosed = d.contacts[pc.index].closed;
            (isClosed ? closed : open) += 1;
            QVERIFY2(
                near(pixel(probe), isClosed ? diagramview::colours::closedContact : diagramview::colours::background),
                d.contacts[pc.index].label.c_str());
        }
        QVERIFY(near(pixel(l.breakMark->centre()), diagramview::colours::fault));
    }
    QVERIFY(closed > 0);
    QVERIFY(open > 0);
}

void DiagramWindowTest::aHiddenFaultIsNeitherDrawnNorNamed() {
    perform(UserAction::rg1);
    perform(UserAction::bwbl1);
    window_->openRelay(RelayField::Wbl, Station::A);
    const Box mark = *canvas()->diagramLayout().breakMark;
    window_->setFaultHidden(true);
    QVERIFY(!canvas()->diagram().broken);
    QVERIFY(!canvas()->diagramLayout().breakMark);
    const QImage image = canvas()->grab().toImage();
    QVERIFY(!near(image.pixelColor(pointOf(mark.centre())), diagramview::colours::fault));
    QVERIFY(!child<QPlainTextEdit>("opisTekstowy")->toPlainText().contains(QStringLiteral("Usterka")));
    QCOMPARE(child<QLabel>("przebieg")->text(),
             QStringLiteral("Ostatnia czynność: ") +
                 QString::fromStdString(entryText(session_->history().back(), {.hideFault = true})));
    window_->setFaultHidden(false);
    QVERIFY(canvas()->diagramLayout().breakMark);
}

// Every circuit of both stations (and the samples' widest shapes), laid out with the font the window draws
// in, measured by a painter on images of each device pixel ratio.
void DiagramWindowTest::layoutHoldsWithTheRealFontAtEveryScale() {
    BlockModel m;
    for (double scale : {1.0, 1.5, 2.0}) {
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        QPainter painter(&image);
        painter.setFont(diagramview::diagramFont());
        const TextMetrics text{[&painter](std::string_view s) {
                                   return painter
                                       .boundingRect(QRectF(0, 0, 4000, 100), Qt::AlignLeft,
                                                     QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())))
                                       .width();
                               },
                               painter.fontMetrics().height() * 1.0};
        const TextMetrics drawn = diagramview::metricsFor(diagramview::diagramFont());
        std::vector<Circuit> circuits = blockCircuits();
        for (const Circuit& c : diagramtest::allSamples()) {
            circuits.push_back(c);
        }
        for (const Circuit& c : circuits) {
            for (Station s : {Station::A, Station::B}) {
                m.activeFault = faultOf(c.id);
                const CircuitDiagram d = buildDiagram(c, s, m, nullptr);
                diagramtest::expectCleanLayout(d, layoutDiagram(d, drawn), text);
                QVERIFY2(!QTest::currentTestFailed(), d.title.c_str());
            }
        }
    }
}

// With TORVANE_SCREENSHOT set to a folder, saves the window for the README: Nc of A just picked up after
// Wbl at A with the Ic fault chosen, and the Ic circuit that fault broke.
void DiagramWindowTest::screenshot() {
    const QString target = qEnvironmentVariable("TORVANE_SCREENSHOT");
    if (target.isEmpty()) {
        QSKIP("TORVANE_SCREENSHOT not set");
    }
    // The block's own circuits: Zwbl of B, holding through Nc, after Wbl at A with the Ic fault chosen.
    window_ = std::make_unique<CircuitDiagramWindow>(*session_, blockCircuits());
    window_->showNonModal();
    for (UserAction a : {UserAction::rg3, UserAction::bwbl1}) {
        perform(a);
    }
    window_->resize(900, 660);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(window_->openRelay(RelayField::Nc, Station::A));
    QCoreApplication::processEvents();  // the scroll area takes the drawing's new size
    QVERIFY(window_->grab().save(QDir(target).filePath(QStringLiteral("circuit-diagram.png"))));
    QVERIFY(window_->openRelay(RelayField::Ic, Station::B));
    QVERIFY(canvas()->diagram().broken);
    QCoreApplication::processEvents();
    QVERIFY(window_->grab().save(QDir(target).filePath(QStringLiteral("circuit-diagram-fault.png"))));
}

QTEST_MAIN(DiagramWindowTest)
#include "diagram_window_test.moc"

// "Krok po kroku" in the circuit diagram window: for Wbl at A, Poz at B under the Op fault and Ko C the
// window shows the action's recorded evaluations in order, each as its step draws it, moved by buttons
// and keys; stepping never changes the desk, and the next action on the desk ends it.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "diagram/block_circuits.h"
#include "diagram/step_through.h"
#include "teaching/desk_session.h"
#include "ui/diagram/circuit_diagram_window.h"
#include "ui/diagram/diagram_canvas.h"

using namespace torvane;
using namespace torvane::diagram;

Q_DECLARE_METATYPE(std::vector<torvane::UserAction>)

class DiagramStepWindowTest : public QObject {
    Q_OBJECT

private slots:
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

    void stepsFollowTheTraceAndLeaveTheDeskAlone_data();
    void stepsFollowTheTraceAndLeaveTheDeskAlone();
    void theNextActionEndsStepping();
    void przebiegsChoiceIsSteppedThrough();
    void screenshot();

private:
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

void DiagramStepWindowTest::stepsFollowTheTraceAndLeaveTheDeskAlone_data() {
    using enum UserAction;
    QTest::addColumn<std::vector<UserAction>>("actions");
    QTest::newRow("Wbl at A") << std::vector<UserAction>{bwbl1};
    QTest::newRow("Poz at B, Op fault") << std::vector<UserAction>{rg7, bwbl1, bpoz2};
    QTest::newRow("Ko C") << std::vector<UserAction>{bwbl1, bpoz2, sema, sema, semc, eonc, eonc, Button6};
}

void DiagramStepWindowTest::stepsFollowTheTraceAndLeaveTheDeskAlone() {
    QFETCH(std::vector<UserAction>, actions);
    for (UserAction a : actions) {
        perform(a);
    }
    const BlockModel model = session_->simulator().model();
    const PanelState panel = session_->simulator().panel();
    const std::size_t recorded = session_->history().size();
    std::vector<std::pair<RelayField, Station>> marked;
    connect(window_.get(), &CircuitDiagramWindow::stepRelayShown, this,
            [&marked](bool shown, RelayField relay, Station station) {
                if (shown) {
                    marked.emplace_back(relay, station);
                }
            });

    const std::vector<EvaluationStep> expected = evaluationSteps(session_->history().back());
    QVERIFY(!expected.empty());
    QTest::mouseClick(child<QPushButton>("krokPoKroku"), Qt::LeftButton);
    QVERIFY(window_->stepping());
    QCOMPARE(window_->stepCount(), static_cast<int>(expected.size()));
    QVERIFY(!child<QPushButton>("poprzedniKrok")->isEnabled());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(window_->stepIndex(), static_cast<int>(i));
        const CircuitDiagram want = stepDiagram(expected[i]);
        const CircuitDiagram& shown = window_->canvas()->diagram();
        QCOMPARE(shown.title, want.title);
        QCOMPARE(shown.currentPath, want.currentPath);
        QCOMPARE(shown.broken, want.broken);
        for (std::size_t c = 0; c < want.contacts.size(); ++c) {
            QCOMPARE(shown.contacts[c].closed, want.contacts[c].closed);
        }
        QVERIFY(child<QLabel>("przebieg")
                    ->text()
                    .startsWith(QStringLiteral("Krok %1 z %2 czynności nr ").arg(i + 1).arg(expected.size())));
        QCOMPARE(window_->currentSite(), expected[i].site);
        // Alternately the button and the key.
        if (i % 2 == 0) {
            QTest::mouseClick(child<QPushButton>("nastepnyKrok"), Qt::LeftButton);
        } else {
            QTest::keyClick(window_.get(), Qt::Key_PageDown);
        }
    }
    QCOMPARE(window_->stepIndex(), static_cast<int>(expected.size()) - 1);  // the last step stays
    QVERIFY(!child<QPushButton>("nastepnyKrok")->isEnabled());
    QTest::keyClick(window_.get(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(window_->stepIndex(), 0);
    QTest::mouseClick(child<QPushButton>("ostatniKrok"), Qt::LeftButton);
    QCOMPARE(window_->stepIndex(), static_cast<int>(expected.size()) - 1);
    QTest::keyClick(window_.get(), Qt::Key_PageUp);
    QCOMPARE(window_->stepIndex(), static_cast<int>(expected.size()) - 2);
    // The desk's indicator of each step's relay was marked, in the steps' order.
    QVERIFY(marked.size() >= expected.size());
    QCOMPARE(marked.front(), std::make_pair(expected.front().relay, expected.front().storedAt));

    QCOMPARE(session_->simulator().model(), model);
    QVERIFY(session_->simulator().panel() == panel);
    QCOMPARE(session_->history().size(), recorded);
    QTest::mouseClick(child<QPushButton>("krokPoKroku"), Qt::LeftButton);
    QVERIFY(!window_->stepping());
}

void DiagramStepWindowTest::theNextActionEndsStepping() {
    perform(UserAction::bwbl1);
    QVERIFY(window_->stepThroughLast());
    bool cleared = false;
    connect(window_.get(), &CircuitDiagramWindow::stepRelayShown, this,
            [&cleared](bool shown, RelayField, Station) { cleared = !shown; });
    perform(UserAction::bpoz2);
    QVERIFY(!window_->stepping());
    QVERIFY(cleared);
    QVERIFY(!child<QPushButton>("krokPoKroku")->isChecked());
    QVERIFY(child<QLabel>("przebieg")->text().startsWith(QStringLiteral("Ostatnia czynność: ")));
}

// An earlier action, as "Przebieg" numbers it; one that evaluated nothing cannot be stepped through.
void DiagramStepWindowTest::przebiegsChoiceIsSteppedThrough() {
    for (UserAction a : {UserAction::bwbl1, UserAction::rg3, UserAction::bpoz2}) {
        perform(a);
    }
    QVERIFY(window_->stepThrough(1));
    QCOMPARE(window_->stepCount(), static_cast<int>(evaluationSteps(session_->history()[0]).size()));
    QVERIFY(!window_->stepThrough(2));  // choosing a fault row evaluates no circuit
    QVERIFY(!window_->stepThrough(9));
}

// With TORVANE_SCREENSHOT set to a folder, saves the first step of Wbl at A for the README: Wbl picking up
// through the key it holds.
void DiagramStepWindowTest::screenshot() {
    const QString target = qEnvironmentVariable("TORVANE_SCREENSHOT");
    if (target.isEmpty()) {
        QSKIP("TORVANE_SCREENSHOT not set");
    }
    perform(UserAction::bwbl1);
    window_->resize(980, 640);
    QVERIFY(window_->stepThroughLast());
    QCoreApplication::processEvents();
    QVERIFY(window_->grab().save(QDir(target).filePath(QStringLiteral("circuit-steps.png"))));
}

QTEST_MAIN(DiagramStepWindowTest)
#include "diagram_step_window_test.moc"

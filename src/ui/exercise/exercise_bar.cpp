/*
 * Shows one exercise task at a time, switching between two states. showTask enables the answer
 * button and hides the reveal; showReveal disables answering and shows the verdict, the
 * explanation and the button that leads on. The bar decides nothing itself: its buttons only emit
 * signals, and a guarded close becomes a request too.
 */
#include "ui/exercise/exercise_bar.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/accent_room.h"
#include "ui/exercise/bar_button.h"
#include "ui/workspace/scrolling_text.h"

namespace {

constexpr int explanationLines = 8;  // shown at once; a longer explanation scrolls

}  // namespace

ExerciseBar::ExerciseBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ExerciseBar"));
    setWindowTitle(QStringLiteral("Ćwiczenie"));
    setAccessibleName(QStringLiteral("Ćwiczenie"));

    // Widgets are created in reading order, because Qt's default tab order follows creation.
    task_ = new QLabel(this);
    task_->setObjectName(QStringLiteral("ExerciseTaskLabel"));
    QFont bold = task_->font();
    bold.setBold(true);
    task_->setFont(bold);
    answer_ = barButton(this, "ExerciseAnswerButton", QStringLiteral("Zgłoś usterkę…"));
    abort_ = barButton(this, "ExerciseAbortButton", QStringLiteral("Przerwij ćwiczenie"));

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("ExerciseVerdict"));
    verdict_->setFont(bold);
    verdict_->setWordWrap(true);
    keepRoomForCapitalAccents(*task_);
    keepRoomForCapitalAccents(*verdict_);
    explanation_ = new ScrollingText(QStringLiteral("ExerciseExplanation"), explanationLines, this);
    diagram_ = barButton(this, "ExerciseDiagramButton", QStringLiteral("Schemat obwodu…"));
    // Left without text here, since showReveal labels it according to whether the task was the
    // last.
    next_ = barButton(this, "ExerciseNextButton", QString());

    auto* top = new QHBoxLayout;
    // The stretch gives the label the spare width and keeps the buttons at the right.
    top->addWidget(task_, 1);
    top->addWidget(answer_);
    top->addWidget(abort_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(diagram_);
    bottom->addWidget(next_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(verdict_);
    layout->addWidget(explanation_);
    // Where the bar has more room than its texts need, the buttons stay at its foot.
    layout->addStretch(1);
    layout->addLayout(bottom);

    connect(answer_, &QPushButton::clicked, this, &ExerciseBar::answerRequested);
    connect(abort_, &QPushButton::clicked, this, &ExerciseBar::abortRequested);
    connect(next_, &QPushButton::clicked, this, &ExerciseBar::nextRequested);
    connect(diagram_, &QPushButton::clicked, this, &ExerciseBar::diagramRequested);
}

void ExerciseBar::showTask(int number, int count) {
    // The first arg fills %1 and the second %2: 3 and 10 give "zadanie 3 z 10".
    task_->setText(QStringLiteral("Trwa ćwiczenie: zadanie %1 z %2").arg(number).arg(count));
    answer_->setEnabled(true);
    // The last task's reveal must not linger, even unseen: it names that task's fault.
    verdict_->clear();
    explanation_->clear();
    verdict_->hide();
    explanation_->hide();
    // Hidden is not enough: a hidden button still takes its accessible action, and this one would open
    // the broken circuit.
    diagram_->hide();
    diagram_->setEnabled(false);
    next_->hide();
}

void ExerciseBar::showReveal(const QString& verdict, const QString& explanation, bool lastTask) {
    answer_->setEnabled(false);
    verdict_->setText(verdict);
    explanation_->setText(explanation);
    next_->setText(lastTask ? QStringLiteral("Podsumowanie") : QStringLiteral("Następne zadanie"));
    verdict_->show();
    explanation_->show();
    // The flag is read only here, so setDiagramLinkShown has to come before the reveal; a later
    // call shows nothing until the next one.
    diagram_->setVisible(diagramAvailable_);
    diagram_->setEnabled(diagramAvailable_);
    next_->show();
    // Focus moves only after show(), as a hidden button cannot hold it; the keyboard can then go
    // straight on.
    next_->setFocus();
}

void ExerciseBar::setDiagramLinkShown(bool shown) { diagramAvailable_ = shown; }

void ExerciseBar::closeEvent(QCloseEvent* event) {
    if (closeGuarded_) {
        // Ignoring the event keeps the window open, and closeRequested leaves the decision to
        // whoever listens. The return skips the base class, which would accept the close.
        event->ignore();
        emit closeRequested();
        return;
    }
    QWidget::closeEvent(event);
}

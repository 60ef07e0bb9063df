#include "ui/exercise/scenario_player.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "actions/user_action.h"
#include "ui/desk_events.h"
#include "ui/exercise/bar_button.h"
#include "ui/fonts.h"
#include "ui/key_mark.h"
#include "ui/std_text.h"
#include "ui/tform1.h"
#include "ui/workspace/aid_docks.h"
#include "ui/workspace/scrolling_text.h"

using torvane::UserAction;

namespace {

constexpr int narrationLines = 8;  // shown at once; a longer narration scrolls

}  // namespace

ScenarioPlayer::ScenarioPlayer(TForm1& desk) : QWidget(&desk), desk_(desk), mark_(new KeyMark(&desk)) {
    setObjectName(QStringLiteral("ScenarioPlayer"));
    setWindowTitle(QStringLiteral("Scenariusz"));
    setAccessibleName(QStringLiteral("Scenariusz"));

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("ScenarioTitle"));
    // The file's name and its lines are the user's text, never markup.
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);  // a long file name must not widen the bar beyond the desk
    // A long narration scrolls within a few lines, so that the steps and buttons below stay in view.
    narration_ = new ScrollingText(QStringLiteral("ScenarioNarration"), narrationLines, this);
    narration_->label().setTextFormat(Qt::PlainText);
    // A size larger than the window's: the desk's 10-point face (the window's font is sized in pixels and
    // has no point size to enlarge).
    narration_->label().setFont(deskFont(kDeskFont10pt));
    step_ = new QLabel(this);
    step_->setObjectName(QStringLiteral("ScenarioNextStep"));
    step_->setWordWrap(true);
    step_->setTextFormat(Qt::PlainText);
    note_label_ = new QLabel(this);
    note_label_->setObjectName(QStringLiteral("ScenarioNote"));
    note_label_->setWordWrap(true);
    note_label_->setTextFormat(Qt::PlainText);

    back_ = barButton(this, "ScenarioBack", QStringLiteral("Wstecz"));
    forward_ = barButton(this, "ScenarioForward", QStringLiteral("Dalej"));
    restart_ = barButton(this, "ScenarioRestart", QStringLiteral("Od początku"));
    QPushButton* close = barButton(this, "ScenarioClose", QStringLiteral("Zamknij"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(restart_);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(narration_);
    layout->addWidget(step_);
    layout->addWidget(note_label_);
    // Where the bar has more room than its texts need, the buttons stay at its foot, under the pointer.
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(forward_, &QPushButton::clicked, this, &ScenarioPlayer::stepForward);
    connect(back_, &QPushButton::clicked, this, &ScenarioPlayer::stepBack);
    connect(restart_, &QPushButton::clicked, this, &ScenarioPlayer::restart);
    connect(close, &QPushButton::clicked, this, &ScenarioPlayer::stop);
    connect(&desk.deskEvents(), &DeskEvents::actionFinished, this, &ScenarioPlayer::onPerformed);
}

void ScenarioPlayer::play(torvane::Scenario scenario, const QString& fileName) {
    scenario_ = std::move(scenario);
    title_->setText(QStringLiteral("Scenariusz: %1").arg(fileName));
    replayTo(0);
    // Docked once its texts are there: the room it asks for is theirs.
    desk_.aidDocks().present(*this, AidDocks::Side::Under);
    emit changed();
}

void ScenarioPlayer::stop() {
    hide();
    mark_->markElement(nullptr);
    scenario_ = {};
    next_ = 0;
    emit changed();
}

void ScenarioPlayer::closeEvent(QCloseEvent* event) {
    stop();
    event->accept();
}

void ScenarioPlayer::stepForward() {
    if (next_ >= scenario_.steps.size()) {
        return;
    }
    // The step counts as done even where its key is disabled and nothing happens.
    desk_.controller().perform(scenario_.steps[next_].action, torvane::ActionOrigin::Program);
    ++next_;
    note_.clear();
    showStep();
}

void ScenarioPlayer::stepBack() {
    if (next_ > 0) {
        replayTo(next_ - 1);
    }
}

void ScenarioPlayer::restart() { replayTo(0); }

void ScenarioPlayer::replayTo(std::size_t step) {
    torvane::DeskController& controller = desk_.controller();
    controller.reset();
    for (std::size_t i = 0; i < step && i < scenario_.steps.size(); ++i) {
        controller.perform(scenario_.steps[i].action, torvane::ActionOrigin::Program);
    }
    next_ = step;
    note_.clear();
    showStep();
}

void ScenarioPlayer::onPerformed(const torvane::ActionRecord& record, torvane::ActionOrigin origin) {
    // The player's own presses are followed where they are made.
    if (origin != torvane::ActionOrigin::User || !playing() || next_ >= scenario_.steps.size()) {
        return;
    }
    const UserAction action = record.action;
    if (action == scenario_.steps[next_].action) {
        ++next_;
        note_.clear();
    } else {
        note_ = QStringLiteral("Naciśnięto „%1”, a scenariusz przewiduje teraz „%2”. „Od początku” albo "
                               "„Wstecz” przywróci pulpit do stanu ze scenariusza.")
                    .arg(qs(torvane::actionLabel(action)), qs(torvane::actionLabel(scenario_.steps[next_].action)));
    }
    showStep();
}

void ScenarioPlayer::showStep() {
    const std::size_t count = scenario_.steps.size();
    back_->setEnabled(next_ > 0);
    forward_->setEnabled(next_ < count);
    note_label_->setText(note_);
    note_label_->setVisible(!note_.isEmpty());
    if (next_ >= count) {
        narration_->setText(scenario_.closingNarration.empty() ? QStringLiteral("Koniec scenariusza.")
                                                               : qs(scenario_.closingNarration));
        step_->setText(QStringLiteral("Wykonano wszystkie kroki (%1).").arg(count));
        mark_->markElement(nullptr);
    } else {
        const torvane::ScenarioStep& step = scenario_.steps[next_];
        narration_->setText(qs(step.narration));
        narration_->setVisible(!step.narration.empty());
        step_->setText(
            QStringLiteral("Krok %1 z %2: %3").arg(next_ + 1).arg(count).arg(qs(torvane::actionPlace(step.action))));
        mark_->markElement(desk_.keyOf(step.action));
    }
    if (next_ >= count) {
        narration_->setVisible(true);
    }
    emit changed();
}

/*
 * Shows the session's recorded actions as a tree and lets the user copy them, step through one or
 * save them as a scenario. News of the desk enters through follow() and is handed to follower_,
 * whose callback takeIn() refreshes the model, the note about dropped actions and the save button,
 * then scrolls to the newest entry. model() makes the follower catch up first, so a copy made
 * through it includes actions the list had not yet taken in. The save button depends on both
 * faultHidden_ and the history, so each path that changes either one ends in enableSave().
 */
#include "ui/teaching/action_log_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "teaching/history.h"
#include "ui/desk_follower.h"
#include "ui/escape_closes.h"
#include "ui/non_modal_window.h"
#include "ui/teaching/action_log_model.h"
#include "ui/teaching/lesson_save.h"
#include "ui/workspace/notice.h"

namespace {
// Used twice: as the size at construction and as the footprint handed over whenever the window is
// shown.
constexpr QSize logFootprint(560, 420);
}

ActionLogWindow::ActionLogWindow(const torvane::History& history, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), model_(new ActionLogModel(history, this)),
      list_(new QTreeView(this)), droppedNote_(new QLabel(this)),
      follower_(new DeskFollower(*this, [this] { takeIn(); })) {
    setObjectName(QStringLiteral("Przebieg"));
    setWindowTitle(QStringLiteral("Przebieg"));
    closeWithEscape(*this);
    resize(logFootprint);

    droppedNote_->setObjectName(QStringLiteral("PrzebiegUsuniete"));
    droppedNote_->setWordWrap(true);
    list_->setObjectName(QStringLiteral("PrzebiegLista"));
    list_->setModel(model_);
    list_->setHeaderHidden(true);
    // Lets the view measure one row and reuse its height, which keeps a long log cheap to lay out.
    // It holds only while every row has the same height.
    list_->setUniformRowHeights(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setAccessibleName(QStringLiteral("Przebieg działań"));

    auto* copy = new QPushButton(QStringLiteral("Kopiuj do schowka"), this);
    copy->setObjectName(QStringLiteral("PrzebiegKopiuj"));
    connect(copy, &QPushButton::clicked, this, &ActionLogWindow::copyToClipboard);

    auto* steps = new QPushButton(QStringLiteral("Krok po kroku"), this);
    steps->setObjectName(QStringLiteral("PrzebiegKrokPoKroku"));
    steps->setToolTip(QStringLiteral("Pokaż w oknie „Obwody przekaźników” kolejne obwody sprawdzone w wybranej "
                                     "czynności"));
    connect(steps, &QPushButton::clicked, this, [this] {
        // A serial of 0 means there is no action to step through, so no signal goes out.
        if (const std::size_t serial = chosenSerial(); serial != 0) {
            emit stepThroughRequested(serial);
        }
    });

    saveLesson_ = new QPushButton(QStringLiteral("Zapisz jako scenariusz…"), this);
    saveLesson_->setObjectName(QStringLiteral("PrzebiegZapiszScenariusz"));
    connect(saveLesson_, &QPushButton::clicked, this, [this] {
        // The live selector row wins when a getter was set; otherwise the last record's row is
        // used. The empty check comes before back(), which needs at least one record, and an empty
        // history gives row 0.
        const int row = rowNow_ ? rowNow_() : (history_.empty() ? 0 : history_.back().panelAfter.rgRow);
        saveLessonAsScenario(this, history_, row, [this](const QString& saved) {
            // notice_ is assigned further down in this constructor, before any click can reach
            // this callback.
            notice_->say(QStringLiteral("Zapisano scenariusz w pliku „%1”.").arg(saved));
        });
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(steps);
    buttons->addStretch();
    buttons->addWidget(saveLesson_);
    buttons->addWidget(copy);
    notice_ = addNotice(*buttons, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(droppedNote_);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    // The history may already hold actions when the window is built, so the note and the button
    // are set here and not left to the first takeIn().
    showDropped();
    enableSave();
    list_->scrollToBottom();
}

void ActionLogWindow::showNonModal() { showNonModalWindow(*this, logFootprint, placed_); }

void ActionLogWindow::follow() { follower_->deskChanged(); }

void ActionLogWindow::takeIn() {
    model_->follow();
    showDropped();
    enableSave();
    // Scrolling lays the list out; actions that come faster than the screen is drawn share one layout.
    if (!scrollPending_) {
        // Three actions taken in before the event loop runs again queue one scroll: the first sets
        // the flag and the other two find it set. With this window as context, Qt discards the
        // queued call if the window is destroyed first.
        scrollPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared once the queued call runs, so that the next action can queue a scroll of
                // its own.
                scrollPending_ = false;
                list_->scrollToBottom();
            },
            Qt::QueuedConnection);
    }
}

ActionLogModel& ActionLogWindow::model() {
    follower_->catchUp();
    return *model_;
}

void ActionLogWindow::copyToClipboard() {
    // isHidden() reports the label's own state, whereas isVisible() would also be false whenever
    // the window is closed and would lose the note from the copy.
    const QString note = droppedNote_->isHidden() ? QString() : droppedNote_->text() + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(note + model().plainText());
    const auto count = static_cast<qulonglong>(history_.size());
    notice_->say(count == 0 ? QStringLiteral("Skopiowano przebieg do schowka: nie ma w nim jeszcze działań.")
                            : QStringLiteral("Skopiowano przebieg do schowka (działań: %1).")
                                  .arg(QLocale(QLocale::Polish).toString(count)));
}

void ActionLogWindow::showDropped() {
    const std::size_t dropped = history_.dropped();
    // The label is hidden until something has been dropped, and a hidden label takes no room in
    // the layout.
    droppedNote_->setVisible(dropped != 0);
    if (dropped != 0) {
        droppedNote_->setText(
            QStringLiteral("Przebieg przechowuje ostatnie %1 działań; wcześniejszych "
                           "usunięto: %2.")
                .arg(QLocale(QLocale::Polish).toString(static_cast<qulonglong>(torvane::History::capacity)))
                .arg(dropped));
    }
}

std::size_t ActionLogWindow::chosenSerial() const {
    QModelIndex index = list_->currentIndex();
    while (index.parent().isValid()) {
        // For the second step under the action in row 5, the loop climbs once and ends at row 5.
        // Serials belong to top-level rows only.
        index = index.parent();  // a step chosen stands for its action
    }
    // With nothing chosen, or a row the history does not reach, the newest action stands in. Only
    // an empty history makes this branch give 0.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= history_.size()) {
        return history_.empty() ? 0 : history_.back().serial;
    }
    return history_[static_cast<std::size_t>(index.row())].serial;
}

void ActionLogWindow::setFaultHidden(bool hidden) {
    model_->setFaultHidden(hidden);
    // Kept here as well as in the model, because enableSave() is also called after each action and
    // must still know that the fault is hidden.
    faultHidden_ = hidden;
    enableSave();
}

void ActionLogWindow::enableSave() {
    // Under a hidden fault the steps would name its row; an empty log has nothing to save.
    saveLesson_->setEnabled(!faultHidden_ && !history_.empty());
}

/*
 * Builds the window that sums up an exercise and offers its results as text for the clipboard or a
 * file, and as CSV. The constructor turns the exercise into text_ and results_ once and keeps no
 * reference to it, so the buttons work from those two members alone. Both save methods take the
 * same path: askWhereToSave delivers a file path to a lambda, saveFile writes the bytes, and the
 * outcome goes to notice_ or, on failure, to a message box that leaves the window open for another
 * try.
 */
#include "ui/exercise/summary_dialog.h"

#include <QClipboard>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "results/exercise_results.h"
#include "ui/accent_room.h"
#include "ui/files/save_file.h"
#include "ui/std_text.h"
#include "ui/workspace/notice.h"

using namespace torvane;

namespace {

// The headers fix the column count, so a row from summaryRows must not have more cells than there
// are headers. The table belongs to `parent` and in turn owns the items set in it.
QTableWidget* resultTable(QWidget* parent, const Exercise& exercise) {
    const SummaryRow& headers = summaryHeaders();
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(QStringLiteral("ExerciseSummaryTable"));
    QStringList headerTexts;
    for (const std::string& header : headers) {
        headerTexts << qs(header);
    }
    table->setHorizontalHeaderLabels(headerTexts);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (const SummaryRow& cells : summaryRows(exercise)) {
        // The row count before the insertion is the index of the new row: the first row goes in at
        // 0, when the table is still empty.
        const int row = table->rowCount();
        table->insertRow(row);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            table->setItem(row, static_cast<int>(c), new QTableWidgetItem(qs(cells[c])));
        }
    }
    // Has to follow the filling, because the widths are measured from the cells present at this
    // moment.
    table->resizeColumnsToContents();
    return table;
}

}  // namespace

SummaryDialog::SummaryDialog(QWidget* parent, const Exercise& exercise)
    : QDialog(parent), text_(qs(summaryText(exercise))),
      // The exercise ends as its summary opens: that is the results' date. Without a trainee's name the
      // class table lists the results under the file's name.
      results_(exerciseRows(exercise, exercise.settings().trainee,
                            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString())) {
    setObjectName(QStringLiteral("ExerciseSummaryDialog"));
    setWindowTitle(QStringLiteral("Podsumowanie ćwiczenia"));

    QStringList headingLines;
    for (const std::string& line : summaryHeadingLines(exercise)) {
        headingLines << qs(line);
    }
    auto* heading = new QLabel(headingLines.join(QLatin1Char('\n')), this);
    heading->setObjectName(QStringLiteral("ExerciseSummaryHeading"));
    // Without this QLabel guesses the format, and a line that looks like markup would lose its
    // angle brackets.
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    keepRoomForCapitalAccents(*heading);

    // Two plain counts, for instance "7 z 10"; no ratio is worked out, so an exercise without
    // answered tasks needs no special case.
    auto* score = new QLabel(
        QStringLiteral("Dobrze za pierwszym razem: %1 z %2").arg(exercise.rightAnswers()).arg(exercise.answeredTasks()),
        this);
    score->setObjectName(QStringLiteral("ExerciseSummaryScore"));

    // Buttons with ActionRole do not close the dialog, so each gets its own clicked handler;
    // "Zamknij" has RejectRole and arrives through the box's rejected signal.
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(QStringLiteral("Kopiuj"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("ExerciseSummaryCopy"));
    QPushButton* save = buttons->addButton(QStringLiteral("Zapisz jako…"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("ExerciseSummarySave"));
    QPushButton* saveCsv = buttons->addButton(QStringLiteral("Zapisz wyniki (CSV)…"), QDialogButtonBox::ActionRole);
    saveCsv->setObjectName(QStringLiteral("ExerciseSummarySaveCsv"));
    QPushButton* close = buttons->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("ExerciseSummaryClose"));
    notice_ = new Notice(this);
    connect(copy, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(text_);
        notice_->say(QStringLiteral("Skopiowano podsumowanie do schowka."));
    });
    connect(save, &QPushButton::clicked, this, &SummaryDialog::save);
    connect(saveCsv, &QPushButton::clicked, this, &SummaryDialog::saveResults);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(resultTable(this, exercise));
    layout->addWidget(score);
    auto* bottom = new QHBoxLayout;
    // The stretch gives the notice all the spare width and keeps the buttons at the right edge.
    bottom->addWidget(notice_, 1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    resize(640, 400);
}

// The file dialog may answer long after this method has returned, so the lambda holds its own copy
// of the title. It may use `this` because the file dialog is a child of this window and goes with
// it.
void SummaryDialog::saveResults() {
    const QString title = QStringLiteral("Zapisz wyniki");
    askWhereToSave(this, title, QStringLiteral("ExerciseSaveResultsDialog"), QStringLiteral("wyniki.csv"),
                   {{QStringLiteral("Wyniki ćwiczenia"), QStringLiteral("csv")}}, [this, title](const QString& path) {
                       const QString error = saveFile(path, QByteArray::fromStdString(resultsCsv(results_)));
                       // An empty string from saveFile means success; otherwise it is the finished
                       // message for the user.
                       if (!error.isEmpty()) {
                           showFileMessage(this, title, error, QStringLiteral("ExerciseSaveError"));
                           return;
                       }
                       notice_->say(QStringLiteral("Zapisano wyniki w pliku „%1”.").arg(QFileInfo(path).fileName()));
                   });
}

// Works as saveResults does, but writes text_, the same string that "Kopiuj" puts on the
// clipboard, encoded as UTF-8.
void SummaryDialog::save() {
    const QString title = QStringLiteral("Zapisz podsumowanie");
    askWhereToSave(this, title, QStringLiteral("ExerciseSaveDialog"), QStringLiteral("podsumowanie.txt"),
                   {{QStringLiteral("Pliki tekstowe"), QStringLiteral("txt")}}, [this, title](const QString& path) {
                       const QString error = saveFile(path, text_.toUtf8());
                       if (!error.isEmpty()) {
                           showFileMessage(this, title, error, QStringLiteral("ExerciseSaveError"));
                           return;
                       }
                       notice_->say(
                           QStringLiteral("Zapisano podsumowanie w pliku „%1”.").arg(QFileInfo(path).fileName()));
                   });
}

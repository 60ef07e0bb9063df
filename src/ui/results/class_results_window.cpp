/*
 * Gathers results files into one class table and shows, clears or exports it. The files read
 * successfully are kept in files_, the source of everything shown: adding or clearing changes that
 * list, and showTable() then rebuilds table_, the widget, the status line and the state of the
 * export button from it. Export writes table_, not the widget's cells, so a change to files_ must
 * be followed by showTable() or the two drift apart. The menu command makes the window on first
 * use and finds it again later.
 */
#include "ui/results/class_results_window.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <variant>

#include "exercise/exercise.h"
#include "exercise/user_file.h"
#include "results/result_rows.h"
#include "ui/escape_closes.h"
#include "ui/files/file_choice.h"
#include "ui/files/save_file.h"
#include "ui/non_modal_window.h"
#include "ui/std_text.h"
#include "ui/tform1.h"
#include "ui/workspace/notice.h"

using namespace torvane;

namespace {

constexpr QSize footprint(720, 420);

const QString title = QStringLiteral("Wyniki klasy");

// The rows of one file, or the message saying why there are none.
std::variant<FileRows, QString> readFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // The size limit is passed to the reader, and a file over it gets a message of its own that
    // gives its size; other reading problems share the one below.
    const UserFile file = readUserFile(QFile::encodeName(path).toStdString(), maxResultsBytes);
    if (file.problem == UserFile::Problem::TooLarge) {
        return qs(tooLargeResultsMessage(name.toStdString(), file.size));
    }
    if (file.problem != UserFile::Problem::None) {
        // Both texts go into one arg() call, so a file name that itself contains "%2" is not taken
        // for the second placeholder.
        return QStringLiteral("Nie można odczytać pliku „%1”: %2.").arg(name, qs(file.reason));
    }
    ResultsReading reading = readResults(file.bytes, name.toStdString());
    if (!reading.rows) {
        return qs(reading.error);
    }
    return FileRows{name.toStdString(), std::move(*reading.rows)};
}

// formatDuration() is given milliseconds while scores hold seconds: 75 becomes 75000.
QString duration(std::int64_t seconds) { return qs(formatDuration(seconds * 1000)); }

}  // namespace

// Qt::Window makes this a window of its own even with a parent, which still owns it. showTable()
// comes last because it needs the widgets built above; with no files yet it shows the hint and
// disables the export.
ClassResultsWindow::ClassResultsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), view_(new QTableWidget(this)), status_(new QLabel(this)),
      export_(new QPushButton(QStringLiteral("Eksportuj CSV…"), this)) {
    setObjectName(QStringLiteral("WynikiKlasy"));
    setWindowTitle(title);
    closeWithEscape(*this);
    resize(footprint);

    view_->setObjectName(QStringLiteral("WynikiTabela"));
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();  // the trainee names each row; a number would count "Razem" too
    view_->setAccessibleName(title);
    status_->setObjectName(QStringLiteral("WynikiStan"));
    status_->setWordWrap(true);
    export_->setObjectName(QStringLiteral("WynikiEksportuj"));

    auto* add = new QPushButton(QStringLiteral("Dodaj pliki…"), this);
    add->setObjectName(QStringLiteral("WynikiDodaj"));
    auto* clearButton = new QPushButton(QStringLiteral("Wyczyść"), this);
    clearButton->setObjectName(QStringLiteral("WynikiWyczysc"));
    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    close->setObjectName(QStringLiteral("WynikiZamknij"));
    connect(add, &QPushButton::clicked, this, &ClassResultsWindow::chooseFiles);
    connect(clearButton, &QPushButton::clicked, this, &ClassResultsWindow::clear);
    connect(export_, &QPushButton::clicked, this, &ClassResultsWindow::exportCsv);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(clearButton);
    buttons->addStretch();
    buttons->addWidget(export_);
    buttons->addWidget(close);
    notice_ = addNotice(*buttons, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);
    showTable();
}

void ClassResultsWindow::showNonModal() { showNonModalWindow(*this, footprint, placed_); }

// A cancelled dialog gives an empty list and leaves the table and the status as they were.
void ClassResultsWindow::chooseFiles() {
    const QStringList paths = chooseFilesToOpen(this, QStringLiteral("Dodaj wyniki"),
                                                QStringLiteral("Wyniki ćwiczenia (*.csv);;Wszystkie pliki (*)"));
    if (!paths.isEmpty()) {
        addFiles(paths);
    }
}

// Reads every path before rebuilding the table once, then reports the failures together: of five
// files with two bad ones, three are added and one message lists two errors. Paths are not
// compared with those added before; repeated results are left to classTable(), whose count the
// status line shows.
void ClassResultsWindow::addFiles(const QStringList& paths) {
    QStringList errors;
    for (const QString& path : paths) {
        std::variant<FileRows, QString> read = readFile(path);
        if (auto* message = std::get_if<QString>(&read)) {
            errors << *message;
        } else {
            files_.push_back(std::move(std::get<FileRows>(read)));
        }
    }
    showTable();
    if (!errors.isEmpty()) {
        const QString lead = errors.size() == 1 ? QStringLiteral("Tego pliku nie dodano do tabeli:")
                                                : QStringLiteral("Tych plików nie dodano do tabeli:");
        showFileMessage(this, title, lead + QStringLiteral("\n\n") + errors.join(QLatin1Char('\n')),
                        QStringLiteral("WynikiBlad"));
    }
}

// Emptying files_ is enough, since the table, the status and the export button are all derived
// from it.
void ClassResultsWindow::clear() {
    files_.clear();
    showTable();
}

// Does not check for an empty table itself; showTable() keeps the button disabled while there are
// no trainees. The success notice is reached only when saveFile() returns no error text.
void ClassResultsWindow::exportCsv() {
    const QString exportTitle = QStringLiteral("Eksportuj wyniki klasy");
    // The title is captured by value, so the callback does not depend on a local variable of this
    // call.
    askWhereToSave(this, exportTitle, QStringLiteral("WynikiZapisz"), QStringLiteral("wyniki-klasy.csv"),
                   {{QStringLiteral("Pliki CSV"), QStringLiteral("csv")}}, [this, exportTitle](const QString& path) {
                       const QString error = saveFile(path, QByteArray::fromStdString(classTableCsv(table_)));
                       if (!error.isEmpty()) {
                           showFileMessage(this, exportTitle, error, QStringLiteral("WynikiZapisBlad"));
                           return;
                       }
                       notice_->say(
                           QStringLiteral("Zapisano tabelę wyników w pliku „%1”.").arg(QFileInfo(path).fileName()));
                   });
}

// Rebuilds everything from files_. The columns are the name, one per task, then three totals; the
// rows are the trainees and a closing sum. Three trainees and four tasks give 4 rows and 8
// columns, with the totals in columns 5 to 7.
void ClassResultsWindow::showTable() {
    table_ = classTable(files_);
    const auto tasks = static_cast<int>(table_.taskTotals.size());
    const auto trainees = static_cast<int>(table_.trainees.size());
    QStringList headers{QStringLiteral("Kursant")};
    for (int task = 0; task < tasks; ++task) {
        const std::string& fault = table_.taskFaults[static_cast<std::size_t>(task)];
        // The fault goes in last, so a percent sign in its text is not taken for a placeholder.
        headers << (fault.empty() ? QStringLiteral("Zadanie %1").arg(task + 1)
                                  : QStringLiteral("Zadanie %1\n(%2)").arg(task + 1).arg(qs(fault)));
    }
    headers << QStringLiteral("Dobrze") << QStringLiteral("Czynności") << QStringLiteral("Czas");
    // clear() deletes the old items and headers but keeps the dimensions, so both counts are set
    // afresh. The column count comes before the labels, which are applied only to columns that
    // exist.
    view_->clear();
    view_->setColumnCount(static_cast<int>(headers.size()));
    view_->setHorizontalHeaderLabels(headers);
    // Without trainees there is no sum row either, so the table is left with its headers only.
    view_->setRowCount(trainees == 0 ? 0 : trainees + 1);
    const auto put = [this](int row, int column, const QString& text, bool bold) {
        auto* item = new QTableWidgetItem(text);
        if (bold) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        // The table takes ownership of the item.
        view_->setItem(row, column, item);
    };
    // Fills the three columns after the tasks, for a trainee's row and for the sum row alike.
    const auto totals = [&](int row, const Score& score, bool bold) {
        put(row, tasks + 1, QStringLiteral("%1 z %2").arg(score.right).arg(score.answered), bold);
        put(row, tasks + 2, QString::number(score.actions), bold);
        put(row, tasks + 3, duration(score.seconds), bold);
    };
    for (int who = 0; who < trainees; ++who) {
        const auto w = static_cast<std::size_t>(who);
        put(who, 0, qs(table_.trainees[w]), false);
        for (int task = 0; task < tasks; ++task) {
            put(who, task + 1, qs(scoreText(table_.cells[w][static_cast<std::size_t>(task)], true)), false);
        }
        totals(who, table_.traineeTotals[w], false);
    }
    if (trainees > 0) {
        // Rows count from 0, so the index after the last trainee is the sum row: row 3 for three
        // trainees.
        put(trainees, 0, QStringLiteral("Razem"), true);
        for (int task = 0; task < tasks; ++task) {
            put(trainees, task + 1, qs(scoreText(table_.taskTotals[static_cast<std::size_t>(task)], false)), true);
        }
        totals(trainees, table_.total, true);
    }
    view_->resizeColumnsToContents();
    // Row heights come after the column widths, because wrapped text needs a height that depends
    // on the width.
    view_->resizeRowsToContents();

    QString status;
    // Tests the files, not the trainees: files that bring no trainees still get the counts rather
    // than the hint.
    if (files_.empty()) {
        status = QStringLiteral("Dodaj pliki wyników zapisane w podsumowaniu ćwiczenia („Zapisz wyniki (CSV)…”).");
    } else {
        status = QStringLiteral("Plików: %1, kursantów: %2, odpowiedzi: %3.")
                     .arg(files_.size())
                     .arg(trainees)
                     .arg(table_.total.answered);
        if (table_.duplicates > 0) {
            status += QStringLiteral(" Pominięte powtórzone wyniki (ten sam plik dodany dwa razy?): %1.")
                          .arg(table_.duplicates);
        }
    }
    status_->setText(status);
    export_->setEnabled(trainees > 0);
}

void addClassResultsCommand(TForm1& form, QMenu& teachingMenu) {
    QAction* command = teachingMenu.addAction(QStringLiteral("Wyniki klasy…"));
    command->setObjectName(QStringLiteral("WynikiKlasy1"));
    QObject::connect(command, &QAction::triggered, &form, [&form] {
        // The window is a direct child of the form, which owns it. Finding it there brings back
        // the same object, with the files already added and its placed_ flag, instead of opening a
        // second one.
        auto* window = form.findChild<ClassResultsWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (window == nullptr) {
            window = new ClassResultsWindow(&form);
        }
        window->showNonModal();
    });
}

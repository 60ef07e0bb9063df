#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "results/class_table.h"

class Notice;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class TForm1;

// "Wyniki klasy": the results files of several trainees gathered into one table, a row per trainee
// and a column per task, with totals; exported as CSV for a spreadsheet.
class ClassResultsWindow : public QWidget {
    Q_OBJECT

public:
    explicit ClassResultsWindow(QWidget* parent = nullptr);

    void showNonModal();
    // "Dodaj pliki…": asks for files, then adds them.
    void chooseFiles();
    // Adds the results files at these paths. A file that cannot be read or is not a good results file
    // is named in one message with its line, and only it is left out.
    void addFiles(const QStringList& paths);
    void clear();
    void exportCsv();

    [[nodiscard]] const torvane::ClassTable& table() const { return table_; }

private:
    void showTable();

    std::vector<torvane::FileRows> files_;
    torvane::ClassTable table_;
    QTableWidget* view_;
    QLabel* status_;
    QPushButton* export_;
    Notice* notice_ = nullptr;
    bool placed_ = false;
};

// Adds "Wyniki klasy…" to the menu "NAUKA"; the window is made the first time it is opened.
void addClassResultsCommand(TForm1& form, QMenu& teachingMenu);

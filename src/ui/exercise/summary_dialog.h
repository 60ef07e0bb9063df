#pragma once

#include <QDialog>
#include <QString>

#include <vector>

#include "exercise/exercise.h"
#include "results/result_rows.h"

class Notice;

// "Podsumowanie ćwiczenia": a row per answered task, the score, and the table as text to copy or save,
// or as a results file for the class table.
class SummaryDialog : public QDialog {
    Q_OBJECT

public:
    SummaryDialog(QWidget* parent, const torvane::Exercise& exercise);

    [[nodiscard]] const QString& text() const { return text_; }

private:
    void save();
    // The rows of the results file that "Wyniki klasy…" gathers.
    void saveResults();

    QString text_;
    std::vector<torvane::ResultRow> results_;
    Notice* notice_ = nullptr;
};

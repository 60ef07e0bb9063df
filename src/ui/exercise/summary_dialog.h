#pragma once

#include <QDialog>
#include <QString>

#include "exercise/exercise.h"

// "Podsumowanie ćwiczenia": a row per answered task, the score, and the table as text to copy or save.
class SummaryDialog : public QDialog {
    Q_OBJECT

public:
    SummaryDialog(QWidget* parent, const torvane::Exercise& exercise);

    [[nodiscard]] const QString& text() const { return text_; }

private:
    void save();

    QString text_;
};

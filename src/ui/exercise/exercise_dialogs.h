#pragma once

#include <array>

#include <QDialog>

#include "exercise/task_draw.h"
#include "model/fault_kind.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QSpinBox;

// "Ćwiczenie": how many tasks, which rows may be drawn, and the seed, shown and editable.
class ExerciseSettingsDialog : public QDialog {
    Q_OBJECT

public:
    ExerciseSettingsDialog(QWidget* parent, const torvane::ExerciseSettings& initial);
    [[nodiscard]] torvane::ExerciseSettings settings() const;

private:
    void updateStart();

    QSpinBox* taskCount_ = nullptr;
    QSpinBox* seed_ = nullptr;
    std::array<QCheckBox*, torvane::faultKindCount> rows_{};
    QPushButton* start_ = nullptr;
};

// "Zgłoś usterkę": the trainee names the fault, one of the selector's ten rows.
class AnswerDialog : public QDialog {
    Q_OBJECT

public:
    explicit AnswerDialog(QWidget* parent);

signals:
    void answered(torvane::FaultKind row);

private:
    QButtonGroup* rows_ = nullptr;
    QPushButton* submit_ = nullptr;
};

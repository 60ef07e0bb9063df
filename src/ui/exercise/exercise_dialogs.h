#pragma once

#include <array>

#include <QDialog>

#include "exercise/task_draw.h"
#include "model/fault_kind.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Ćwiczenie": how many tasks, which rows may be drawn, the seed (drawn anew unless typed), the aids a
// task allows (an examination allows none) and the trainee's name.
class ExerciseSettingsDialog : public QDialog {
    Q_OBJECT

public:
    ExerciseSettingsDialog(QWidget* parent, const torvane::ExerciseSettings& initial);
    [[nodiscard]] torvane::ExerciseSettings settings() const;

private:
    void updateStart();

    void examinationToggled(bool on);

    QSpinBox* taskCount_ = nullptr;
    QCheckBox* seedTyped_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QLineEdit* trainee_ = nullptr;
    QCheckBox* examination_ = nullptr;
    QCheckBox* logAid_ = nullptr;
    QCheckBox* chartAid_ = nullptr;
    QCheckBox* diagramsAid_ = nullptr;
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

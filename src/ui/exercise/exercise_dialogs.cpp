/*
 * Builds the two dialogs of an exercise and turns their widgets into plain values. The settings
 * dialog fills its widgets from an ExerciseSettings and reads them back in settings(); in between,
 * two slots keep it consistent, one blocking the aids for an examination, the other blocking the
 * start until a row is ticked. The answer dialog offers the same rows as radio buttons and sends
 * the chosen one out by signal. In both, a row's number is also its FaultKind value.
 */
#include "ui/exercise/exercise_dialogs.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "exercise/exercise.h"

using namespace torvane;

namespace {

// The cast makes the row number the enum value itself, so the kinds have to run from 0 in the
// selector's order.
QString rowLabel(int row) { return QString::fromStdString(rowName(static_cast<FaultKind>(row))); }

// Ten rows in two columns of five, as the desk's selector lays them out.
QGridLayout* rowGrid(QWidget* owner) {
    auto* grid = new QGridLayout(owner);
    grid->setHorizontalSpacing(16);
    return grid;
}

}  // namespace

// Initial states are set before the signals are connected, so no slot runs on a half-built dialog:
// updateStart uses start_, which is made after the rows. In return, the dependent states have to
// be set once by hand, by seed_->setEnabled, examinationToggled and the closing updateStart.
ExerciseSettingsDialog::ExerciseSettingsDialog(QWidget* parent, const ExerciseSettings& initial) : QDialog(parent) {
    setObjectName(QStringLiteral("ExerciseSettingsDialog"));
    setWindowTitle(QStringLiteral("Ćwiczenie"));

    auto* intro = new QLabel(QStringLiteral("Program wylosuje usterki i ukryje je. W każdym zadaniu obsługuj "
                                            "pulpit, obserwuj przekaźniki i wskaż przerwany obwód."),
                             this);
    intro->setWordWrap(true);

    taskCount_ = new QSpinBox(this);
    taskCount_->setObjectName(QStringLiteral("ExerciseTaskCount"));
    taskCount_->setRange(minTaskCount, maxTaskCount);
    taskCount_->setValue(initial.taskCount);
    taskCount_->setAccessibleName(QStringLiteral("Liczba zadań"));

    seedTyped_ = new QCheckBox(QStringLiteral("Własne ziarno losowania:"), this);
    seedTyped_->setObjectName(QStringLiteral("ExerciseSeedTyped"));
    seedTyped_->setChecked(initial.seedTyped);
    seedTyped_->setToolTip(QStringLiteral("Bez własnego ziarna każde ćwiczenie losuje nowe."));
    seed_ = new QSpinBox(this);
    seed_->setObjectName(QStringLiteral("ExerciseSeed"));
    seed_->setRange(0, 2'147'483'647);
    // The spin box holds an int, so the mask drops the seed's top bit to keep the value from
    // turning negative. Seeds up to 2'147'483'647 pass unchanged; 0x8000'0005 would show as 5, and
    // settings() would return 5.
    seed_->setValue(static_cast<int>(initial.seed & 0x7FFF'FFFFu));
    seed_->setAccessibleName(QStringLiteral("Ziarno losowania"));
    seed_->setToolTip(QStringLiteral("To samo ziarno daje te same zadania na każdym komputerze."));
    seed_->setEnabled(initial.seedTyped);
    connect(seedTyped_, &QCheckBox::toggled, seed_, &QWidget::setEnabled);

    trainee_ = new QLineEdit(QString::fromStdString(initial.trainee), this);
    trainee_->setObjectName(QStringLiteral("ExerciseTrainee"));
    trainee_->setAccessibleName(QStringLiteral("Uczestnik"));
    trainee_->setMaxLength(80);

    auto* aidsBox = new QGroupBox(QStringLiteral("Pomoce w czasie zadania:"), this);
    auto* aids = new QVBoxLayout(aidsBox);
    const auto aid = [&](const char* name, const QString& text, bool on) {
        auto* box = new QCheckBox(text, aidsBox);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(on);
        aids->addWidget(box);
        return box;
    };
    logAid_ = aid("ExerciseAidLog", QStringLiteral("„Przebieg” z krokami czynności"), initial.aids.log);
    chartAid_ = aid("ExerciseAidChart", QStringLiteral("„Wykres przekaźników”"), initial.aids.chart);
    diagramsAid_ = aid("ExerciseAidDiagrams", QStringLiteral("„Obwody przekaźników”"), initial.aids.diagrams);
    // settings() hands back the aids but no examination mark, so the box is set from the aids
    // alone: reopened after an examination, the dialog shows it ticked again.
    examination_ = aid("ExerciseExamination", QStringLiteral("Egzamin: bez żadnej pomocy"), initial.aids.none());
    connect(examination_, &QCheckBox::toggled, this, &ExerciseSettingsDialog::examinationToggled);
    examinationToggled(examination_->isChecked());

    auto* rowsBox = new QGroupBox(QStringLiteral("Mogą być wylosowane:"), this);
    QGridLayout* grid = rowGrid(rowsBox);
    for (int row = 0; row < faultKindCount; ++row) {
        auto* box = new QCheckBox(rowLabel(row), rowsBox);
        box->setObjectName(QStringLiteral("ExerciseAllowRow%1").arg(row));
        box->setChecked(initial.allowedRows[static_cast<std::size_t>(row)]);
        connect(box, &QCheckBox::toggled, this, &ExerciseSettingsDialog::updateStart);
        // Fills downwards first: rows 0 to 4 make the left column, and row 7 lands in grid row 7 %
        // 5 = 2, column 7 / 5 = 1.
        grid->addWidget(box, row % 5, row / 5);
        rows_[static_cast<std::size_t>(row)] = box;
    }

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Liczba zadań (1–20):"), taskCount_);
    form->addRow(seedTyped_, seed_);
    form->addRow(QStringLiteral("Uczestnik (nieobowiązkowo):"), trainee_);

    auto* buttons = new QDialogButtonBox(this);
    start_ = buttons->addButton(QStringLiteral("Rozpocznij"), QDialogButtonBox::AcceptRole);
    start_->setObjectName(QStringLiteral("ExerciseStart"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("ExerciseCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(rowsBox);
    layout->addWidget(aidsBox);
    layout->addWidget(buttons);
    updateStart();
}

// Unticks the aids as well as disabling them, because settings() reads the ticks whether or not a
// box is enabled. Leaving the examination enables the boxes again but does not bring back the
// earlier ticks.
void ExerciseSettingsDialog::examinationToggled(bool on) {
    for (QCheckBox* box : {logAid_, chartAid_, diagramsAid_}) {
        if (on) {
            box->setChecked(false);
        }
        box->setEnabled(!on);
    }
}

ExerciseSettings ExerciseSettingsDialog::settings() const {
    ExerciseSettings settings;
    settings.taskCount = taskCount_->value();
    // Read even when the seed is not typed: openSettings has put a freshly drawn number in the
    // disabled box, and the exercise runs with it.
    settings.seed = static_cast<std::uint32_t>(seed_->value());
    settings.seedTyped = seedTyped_->isChecked();
    // simplified() trims the ends and reduces inner runs of white space to one space, so a name of
    // spaces only becomes empty.
    settings.trainee = trainee_->text().simplified().toStdString();
    settings.aids = {
        .log = logAid_->isChecked(), .chart = chartAid_->isChecked(), .diagrams = diagramsAid_->isChecked()};
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        settings.allowedRows[row] = rows_[row]->isChecked();
    }
    return settings;
}

// With no row ticked there would be nothing to draw. The tooltip says why the button is disabled,
// and an empty string removes it again.
void ExerciseSettingsDialog::updateStart() {
    const bool any = std::any_of(rows_.begin(), rows_.end(), [](const QCheckBox* box) { return box->isChecked(); });
    start_->setEnabled(any);
    start_->setToolTip(any ? QString() : QStringLiteral("Zaznacz co najmniej jedną usterkę do losowania."));
}

AnswerDialog::AnswerDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ExerciseAnswerDialog"));
    setWindowTitle(QStringLiteral("Zgłoś usterkę"));
    auto* question = new QLabel(QStringLiteral("Który obwód był przerwany?"), this);

    auto* rowsBox = new QGroupBox(QStringLiteral("Przerwa w obwodzie przekaźnika:"), this);
    QGridLayout* grid = rowGrid(rowsBox);
    rows_ = new QButtonGroup(this);
    for (int row = 0; row < faultKindCount; ++row) {
        auto* button = new QRadioButton(rowLabel(row), rowsBox);
        button->setObjectName(QStringLiteral("ExerciseAnswerRow%1").arg(row));
        // The id is the row number, which the cast in the accepted handler relies on. checkedId()
        // gives -1 while nothing is chosen, so 0 already counts as a choice.
        rows_->addButton(button, row);
        grid->addWidget(button, row % 5, row / 5);
    }

    auto* buttons = new QDialogButtonBox(this);
    submit_ = buttons->addButton(QStringLiteral("Zgłoś"), QDialogButtonBox::AcceptRole);
    submit_->setObjectName(QStringLiteral("ExerciseAnswerSubmit"));
    submit_->setEnabled(false);
    submit_->setDefault(true);  // Enter answers once a row is chosen, wherever the focus is in the dialog
    QPushButton* cancel = buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("ExerciseAnswerCancel"));
    // A row chosen by the arrow keys is checked without a click.
    connect(rows_, &QButtonGroup::idToggled, submit_, [this] { submit_->setEnabled(rows_->checkedId() >= 0); });
    // Closes first and reports afterwards, so the receiver works with the question already gone.
    // The buttons can still be read then, even with WA_DeleteOnClose, as Qt leaves that deletion
    // to the event loop. The id is not -1 here, since the submit button is disabled until a row is
    // chosen.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        accept();
        emit answered(static_cast<FaultKind>(rows_->checkedId()));
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(rowsBox);
    layout->addWidget(buttons);
}

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exercise/task_draw.h"
#include "model/fault_kind.h"

namespace torvane {

// How one task went.
struct TaskResult {
    FaultKind hidden = FaultKind::NoFault;
    std::optional<FaultKind> answer;  // nothing while unanswered
    int actionsUsed = 0;
    std::int64_t millisecondsTaken = 0;
    bool reached = false;  // the task was started
    bool aborted = false;  // the exercise ended during it, before an answer

    [[nodiscard]] bool right() const { return answer == hidden; }
    // Answered before any action on the desk: a guess, whatever it scored.
    [[nodiscard]] bool answeredWithoutAction() const { return answer.has_value() && actionsUsed == 0; }
};

// What heads the summary besides the settings: when the exercise started, and whether it repeats an
// earlier one's seed after that one's faults were revealed.
struct ExerciseHeading {
    std::string started;  // "2026-12-13 05:10"
    bool repeat = false;
};

// An exercise: the drawn tasks, which one runs, and how each went. Time is measured by the caller.
// One answer per task: the first answer is the one scored, and it reveals the fault.
class Exercise {
public:
    explicit Exercise(const ExerciseSettings& settings);

    [[nodiscard]] const ExerciseSettings& settings() const { return settings_; }
    [[nodiscard]] std::size_t taskCount() const { return results_.size(); }
    [[nodiscard]] std::size_t current() const { return current_; }  // 0-based
    [[nodiscard]] FaultKind hiddenFault() const { return results_[current_].hidden; }
    [[nodiscard]] bool answered() const { return results_[current_].answer.has_value(); }
    [[nodiscard]] bool lastTask() const { return current_ + 1 == results_.size(); }
    [[nodiscard]] const std::vector<TaskResult>& results() const { return results_; }
    [[nodiscard]] const TaskResult& currentResult() const { return results_[current_]; }

    // A user action on the desk during the current, unanswered task.
    void countAction();
    // The trainee's answer to the current task, after `milliseconds` on it; true when right. A second
    // answer to the same task changes nothing.
    bool answer(FaultKind row, std::int64_t milliseconds);
    // Moves on to the next task; false (staying put) after the last one or before the answer.
    bool next();
    // The exercise ends during the current task: unanswered, it is marked aborted after `milliseconds`.
    void abort(std::int64_t milliseconds);

    void setHeading(ExerciseHeading heading) { heading_ = std::move(heading); }
    [[nodiscard]] const ExerciseHeading& heading() const { return heading_; }

    [[nodiscard]] int rightAnswers() const;
    [[nodiscard]] std::size_t answeredTasks() const;

private:
    ExerciseSettings settings_;
    std::vector<TaskResult> results_;
    std::size_t current_ = 0;
    ExerciseHeading heading_;
};

// "1:05" for 65 s; whole seconds, rounded down.
[[nodiscard]] std::string formatDuration(std::int64_t milliseconds);

// A number of tasks with the noun in the form Polish needs: "1 zadanie", "3 zadania", "5 zadań", "22 zadania".
[[nodiscard]] std::string taskCountWords(std::size_t n);

// One row of the summary table: the task's number, fault, answer, result, actions, time and remark.
// The fault of a task never started is not shown.
using SummaryRow = std::array<std::string, 7>;
[[nodiscard]] const SummaryRow& summaryHeaders();
[[nodiscard]] std::vector<SummaryRow> summaryRows(const Exercise& exercise);

// The lines that head the summary: tasks and seed, trainee, date, aids, a repeat.
[[nodiscard]] std::vector<std::string> summaryHeadingLines(const Exercise& exercise);

// The summary as plain text: its heading, the table with columns aligned with blanks, and a closing
// line with the score; what "Kopiuj" copies and "Zapisz jako…" writes.
[[nodiscard]] std::string summaryText(const Exercise& exercise);

// The row's name as a trainee reads it: "Nc", "Pwl i Lzs", "Bez usterki".
[[nodiscard]] std::string rowName(FaultKind row);

}  // namespace torvane

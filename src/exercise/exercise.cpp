#include "exercise/exercise.h"

#include <algorithm>
#include <array>

namespace torvane {

namespace {

// Columns are aligned by characters, not bytes: the names hold Polish letters.
std::size_t displayWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

std::string padded(const std::string& text, std::size_t width) {
    return text + std::string(width - std::min(width, displayWidth(text)), ' ');
}

}  // namespace

Exercise::Exercise(const ExerciseSettings& settings) : settings_(settings) {
    for (const FaultKind fault : drawTasks(settings)) {
        TaskResult result;
        result.hidden = fault;
        results_.push_back(result);
    }
    if (results_.empty()) {
        results_.emplace_back();  // unusable settings: one fault-free task rather than none
    }
}

void Exercise::countAction() {
    if (!answered()) {
        ++results_[current_].actionsUsed;
    }
}

bool Exercise::answer(FaultKind row, std::int64_t milliseconds) {
    TaskResult& result = results_[current_];
    if (!result.answer) {
        result.answer = row;
        result.millisecondsTaken = milliseconds;
    }
    return result.right();
}

bool Exercise::next() {
    if (!answered() || lastTask()) {
        return false;
    }
    ++current_;
    return true;
}

int Exercise::rightAnswers() const {
    return static_cast<int>(
        std::count_if(results_.begin(), results_.end(), [](const TaskResult& r) { return r.right(); }));
}

std::size_t Exercise::answeredTasks() const {
    return static_cast<std::size_t>(
        std::count_if(results_.begin(), results_.end(), [](const TaskResult& r) { return r.answer.has_value(); }));
}

std::string taskCountWords(std::size_t n) {
    const std::size_t tens = n % 100;
    const std::size_t ones = n % 10;
    const char* word = n == 1 ? "zadanie" : (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) ? "zadania" : "zadań";
    return std::to_string(n) + " " + word;
}

std::string formatDuration(std::int64_t milliseconds) {
    const std::int64_t seconds = std::max<std::int64_t>(0, milliseconds) / 1000;
    const std::int64_t rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string rowName(FaultKind row) {
    std::string name(faultRowTexts[static_cast<std::size_t>(row)]);
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    return name;
}

std::string summaryText(const Exercise& exercise) {
    using Row = std::array<std::string, 6>;
    std::vector<Row> rows{{"Zadanie", "Usterka", "Odpowiedź", "Wynik", "Czynności", "Czas"}};
    std::int64_t totalTime = 0;
    int totalActions = 0;
    for (std::size_t i = 0; i < exercise.results().size(); ++i) {
        const TaskResult& result = exercise.results()[i];
        if (!result.answer) {
            continue;
        }
        rows.push_back({std::to_string(i + 1), rowName(result.hidden), rowName(*result.answer),
                        result.right() ? "dobrze" : "źle", std::to_string(result.actionsUsed),
                        formatDuration(result.millisecondsTaken)});
        totalTime += result.millisecondsTaken;
        totalActions += result.actionsUsed;
    }
    std::array<std::size_t, 6> widths{};
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
    }
    std::string text = "Ćwiczenie: " + taskCountWords(exercise.taskCount()) + ", ziarno " +
                       std::to_string(exercise.settings().seed) + "\n\n";
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += c + 1 < row.size() ? padded(row[c], widths[c] + 2) : row[c];
        }
        text += line + "\n";
    }
    text += "\nDobrze za pierwszym razem: " + std::to_string(exercise.rightAnswers()) + " z " +
            std::to_string(exercise.answeredTasks()) + "; czynności: " + std::to_string(totalActions) +
            "; czas: " + formatDuration(totalTime) + "\n";
    if (exercise.answeredTasks() < exercise.taskCount()) {
        text += "Ćwiczenie przerwane po " + std::to_string(exercise.answeredTasks()) + " z " +
                std::to_string(exercise.taskCount()) + " zadań.\n";
    }
    return text;
}

}  // namespace torvane

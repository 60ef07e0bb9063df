/*
 * Runs the score of an exercise in finding faults and words the outcome in Polish. The constructor
 * draws the tasks; then, for the task at current_, actions are counted, an answer closes it and
 * next moves on, while abort closes a task left without an answer. The summary functions only read
 * these results: summaryText joins the heading lines, the table rows and the totals into one text.
 */
#include "exercise/exercise.h"

#include <algorithm>
#include <array>

namespace torvane {

namespace {

// Columns are aligned by characters, not bytes: the names hold Polish letters.
std::size_t displayWidth(const std::string& text) {
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx, so leaving those
    // out counts characters: "źle" is 4 bytes but counts as 3.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

std::string padded(const std::string& text, std::size_t width) {
    // The min keeps the unsigned subtraction from wrapping round when the text is wider than the
    // column; such text comes back unpadded.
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
    // The list is never empty from here on, which the uses of results_[current_] rely on. The
    // first task counts as reached at once, the later ones when next gets to them.
    results_.front().reached = true;
}

// Actions after the answer don't count, so a task answered with no action keeps its 0 and its
// remark in the summary.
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
    // Judges the stored answer, so a repeated call returns the verdict on the first one whatever
    // row it passes.
    return result.right();
}

bool Exercise::next() {
    if (!answered() || lastTask()) {
        return false;
    }
    ++current_;
    results_[current_].reached = true;
    return true;
}

// Leaves an answered task alone, and a second call keeps the time of the first.
void Exercise::abort(std::int64_t milliseconds) {
    TaskResult& result = results_[current_];
    if (!result.answer && !result.aborted) {
        result.aborted = true;
        result.millisecondsTaken = milliseconds;
    }
}

// An empty optional never equals a value, so an unanswered task isn't right even when it hides no
// fault.
int Exercise::rightAnswers() const {
    return static_cast<int>(
        std::count_if(results_.begin(), results_.end(), [](const TaskResult& r) { return r.right(); }));
}

std::size_t Exercise::answeredTasks() const {
    return static_cast<std::size_t>(
        std::count_if(results_.begin(), results_.end(), [](const TaskResult& r) { return r.answer.has_value(); }));
}

// Endings 2 to 4 take "zadania" except 12 to 14, also within larger numbers: 22 gives "22
// zadania", but 12 and 112 give "zadań". Only 1 itself takes "zadanie"; 21 gives "21 zadań".
std::string taskCountWords(std::size_t n) {
    const std::size_t tens = n % 100;
    const std::size_t ones = n % 10;
    const char* word = n == 1 ? "zadanie" : (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) ? "zadania" : "zadań";
    return std::to_string(n) + " " + word;
}

// Negative times count as 0:00. Minutes aren't folded into hours: 3600000 ms gives "60:00".
std::string formatDuration(std::int64_t milliseconds) {
    const std::int64_t seconds = std::max<std::int64_t>(0, milliseconds) / 1000;
    const std::int64_t rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string rowName(FaultKind row) { return std::string(faultName(row)); }

const SummaryRow& summaryHeaders() {
    static const SummaryRow headers{"Zadanie", "Usterka", "Odpowiedź", "Wynik", "Czynności", "Czas", "Uwagi"};
    return headers;
}

std::vector<SummaryRow> summaryRows(const Exercise& exercise) {
    std::vector<SummaryRow> rows;
    for (std::size_t i = 0; i < exercise.results().size(); ++i) {
        const TaskResult& result = exercise.results()[i];
        const std::string number = std::to_string(i + 1);
        if (!result.reached) {
            rows.push_back({number, "–", "–", "nierozpoczęte", "", "", ""});
        } else if (!result.answer) {
            rows.push_back({number, rowName(result.hidden), "–", "przerwane", std::to_string(result.actionsUsed),
                            formatDuration(result.millisecondsTaken), ""});
        } else {
            rows.push_back({number, rowName(result.hidden), rowName(*result.answer), result.right() ? "dobrze" : "źle",
                            std::to_string(result.actionsUsed), formatDuration(result.millisecondsTaken),
                            result.answeredWithoutAction() ? "bez żadnej czynności" : ""});
        }
    }
    return rows;
}

std::vector<std::string> summaryHeadingLines(const Exercise& exercise) {
    const ExerciseSettings& settings = exercise.settings();
    std::vector<std::string> lines{"Ćwiczenie: " + taskCountWords(exercise.taskCount()) + ", ziarno " +
                                   std::to_string(settings.seed)};
    if (!settings.trainee.empty()) {
        lines.push_back("Uczestnik: " + settings.trainee);
    }
    if (!exercise.heading().started.empty()) {
        lines.push_back("Rozpoczęte: " + exercise.heading().started);
    }
    // The allowed aids in a fixed order, with a comma before each but the first.
    std::string aids;
    for (const auto& [allowed, name] :
         {std::pair{settings.aids.log, "„Przebieg”"}, std::pair{settings.aids.chart, "„Wykres przekaźników”"},
          std::pair{settings.aids.diagrams, "„Obwody przekaźników”"}}) {
        if (allowed) {
            aids += (aids.empty() ? "" : ", ") + std::string(name);
        }
    }
    lines.push_back(settings.aids.none() ? "Pomoce: żadne (egzamin)" : "Pomoce: " + aids);
    if (exercise.heading().repeat) {
        lines.push_back("Powtórka: to samo ziarno co w ćwiczeniu, w którym ujawniono już usterki.");
    }
    return lines;
}

std::string summaryText(const Exercise& exercise) {
    // The headers go in as the first row, so their widths count towards the columns too.
    std::vector<SummaryRow> rows{summaryHeaders()};
    for (SummaryRow& row : summaryRows(exercise)) {
        rows.push_back(std::move(row));
    }
    std::int64_t totalTime = 0;
    int totalActions = 0;
    for (const TaskResult& result : exercise.results()) {
        totalTime += result.millisecondsTaken;
        totalActions += result.actionsUsed;
    }
    std::array<std::size_t, 7> widths{};
    for (const SummaryRow& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
    }
    std::string text;
    for (const std::string& line : summaryHeadingLines(exercise)) {
        text += line + "\n";
    }
    text += "\n";
    for (const SummaryRow& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Two blanks follow the widest cell of a column. The last column has nothing after it
            // to align.
            line += c + 1 < row.size() ? padded(row[c], widths[c] + 2) : row[c];
        }
        // Empty last cells, as in the row of a task not started, would otherwise leave the padding
        // of the columns before them at the end of the line.
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        text += line + "\n";
    }
    // The score is out of the answered tasks, whereas the actions and time also include a task
    // that was broken off.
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

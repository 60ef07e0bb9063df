/*
 * Merges the rows of several result files into one table of scores and writes that table as CSV.
 * classTable takes the rows in file order, drops repeats, finds the trainee's line and the task's
 * column, and adds the row to that cell, to both totals and to the grand total, so the sums agree.
 * classTableCsv relies on the layout this leaves: lines of equal length, with task n at index n -
 * 1.
 */
#include "results/class_table.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "exercise/exercise.h"

namespace torvane {

void Score::add(const ResultRow& row) {
    right += row.right ? 1 : 0;
    ++answered;
    actions += row.actions;
    seconds += row.seconds;
}

std::string traineeLabel(const ResultRow& row, const std::string& fileName) {
    return row.name.empty() ? "(bez nazwiska: " + fileName + ")" : row.name;
}

ClassTable classTable(const std::vector<FileRows>& files) {
    ClassTable table;
    std::set<std::tuple<std::string, std::string, std::uint32_t, int>> seen;
    for (const FileRows& file : files) {
        for (const ResultRow& row : file.rows) {
            const std::string trainee = traineeLabel(row, file.fileName);
            // The key leaves out the answer, so of two rows with the same trainee, date, seed and
            // task the first one stays. The label is part of the key, so nameless rows from files
            // with different names are not repeats of each other.
            if (!seen.emplace(trainee, row.date, row.seed, row.task).second) {
                ++table.duplicates;
                continue;
            }
            auto found = std::ranges::find(table.trainees, trainee);
            if (found == table.trainees.end()) {
                table.trainees.push_back(trainee);
                table.cells.emplace_back();
                table.traineeTotals.emplace_back();
                // push_back invalidates the iterator from the search, so it is taken anew.
                found = table.trainees.end() - 1;
            }
            const auto who = static_cast<std::size_t>(found - table.trainees.begin());
            // Task numbers have to start at 1, because task - 1 is the index and would wrap around
            // for 0. Rows from readResults keep to this.
            const auto task = static_cast<std::size_t>(row.task);
            if (table.taskTotals.size() < task) {
                table.taskTotals.resize(task);
                table.taskFaults.resize(task);
            }
            // Has to run before the row is added below, since answered == 0 marks the task's first
            // row. Once two rows differ the name stays empty: a later row differs from the empty
            // name and clears it again.
            if (table.taskTotals[task - 1].answered == 0) {
                table.taskFaults[task - 1] = row.fault;
            } else if (table.taskFaults[task - 1] != row.fault) {
                table.taskFaults[task - 1].clear();
            }
            std::vector<Score>& cells = table.cells[who];
            if (cells.size() < task) {
                cells.resize(task);
            }
            cells[task - 1].add(row);
            table.traineeTotals[who].add(row);
            table.taskTotals[task - 1].add(row);
            table.total.add(row);
        }
    }
    // A trainee's line has grown just to the highest task met in it. If the class reaches task 5
    // and a line ends at task 2, it gets three empty scores here.
    for (std::vector<Score>& cells : table.cells) {
        cells.resize(table.taskTotals.size());
    }
    return table;
}

std::string scoreText(const Score& score, bool single) {
    if (score.answered == 0) {
        return {};
    }
    // One right answer reads "dobrze" in a trainee's cell, but "1 z 1" in the closing row, which
    // passes false.
    if (single && score.answered == 1) {
        return score.right == 1 ? "dobrze" : "źle";
    }
    return std::to_string(score.right) + " z " + std::to_string(score.answered);
}

std::string classTableCsv(const ClassTable& table) {
    std::vector<std::string> header{"kursant"};
    for (std::size_t task = 0; task < table.taskTotals.size(); ++task) {
        std::string title = "zadanie " + std::to_string(task + 1);
        if (!table.taskFaults[task].empty()) {
            title += " (" + table.taskFaults[task] + ")";
        }
        header.push_back(std::move(title));
    }
    header.insert(header.end(), {"dobrze", "odpowiedzi", "czynności", "sekundy"});
    std::string text = "\xEF\xBB\xBF" + csvLine(header);
    const auto totals = [](const Score& score) {
        return std::vector<std::string>{std::to_string(score.right), std::to_string(score.answered),
                                        std::to_string(score.actions), std::to_string(score.seconds)};
    };
    // With two tasks a line has 1 + 2 + 4 = 7 fields, the same as the header.
    for (std::size_t who = 0; who < table.trainees.size(); ++who) {
        std::vector<std::string> fields{table.trainees[who]};
        for (const Score& cell : table.cells[who]) {
            fields.push_back(scoreText(cell, true));
        }
        const std::vector<std::string> sums = totals(table.traineeTotals[who]);
        fields.insert(fields.end(), sums.begin(), sums.end());
        text += csvLine(fields);
    }
    std::vector<std::string> closing{"razem"};
    for (const Score& task : table.taskTotals) {
        closing.push_back(scoreText(task, false));
    }
    const std::vector<std::string> sums = totals(table.total);
    closing.insert(closing.end(), sums.begin(), sums.end());
    text += csvLine(closing);
    return text;
}

}  // namespace torvane

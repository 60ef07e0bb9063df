#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "results/result_rows.h"

namespace torvane {

// How often a trainee (or the class) answered right out of how many answers.
struct Score {
    int right = 0;
    int answered = 0;
    int actions = 0;
    std::int64_t seconds = 0;
    void add(const ResultRow& row);
};

// The results of a class as one table: a row per trainee, a column per task number, the totals of
// each row and each column and of all.
struct ClassTable {
    std::vector<std::string> trainees;      // in the order they first appear
    std::vector<std::string> taskFaults;    // per task: the drawn row when every trainee had the same, else ""
    std::vector<std::vector<Score>> cells;  // [trainee][task - 1]
    std::vector<Score> traineeTotals;
    std::vector<Score> taskTotals;
    Score total;
    int duplicates = 0;  // rows left out because the same result was already in (a file opened twice)
};

// The name under which a row's trainee is listed; a nameless row goes under its file's name.
[[nodiscard]] std::string traineeLabel(const ResultRow& row, const std::string& fileName);

// Gathers rows of several files. Each file's rows come with the file's name, for nameless rows.
struct FileRows {
    std::string fileName;
    std::vector<ResultRow> rows;
};
[[nodiscard]] ClassTable classTable(const std::vector<FileRows>& files);

// A cell's text: "dobrze", "źle", or "2 z 3" for a task answered more than once; "" when never.
[[nodiscard]] std::string scoreText(const Score& score, bool single);

// The table as CSV, as the window shows it: a header with the task columns, a row per trainee and a
// closing row of totals.
[[nodiscard]] std::string classTableCsv(const ClassTable& table);

}  // namespace torvane

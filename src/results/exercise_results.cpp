/*
 * Turns the answered tasks of an exercise into result rows that share one name, date and seed.
 */
#include "results/exercise_results.h"

namespace torvane {

std::vector<ResultRow> exerciseRows(const Exercise& exercise, std::string_view name, std::string_view date) {
    std::vector<ResultRow> rows;
    for (std::size_t i = 0; i < exercise.results().size(); ++i) {
        const TaskResult& result = exercise.results()[i];
        if (!result.answer) {
            continue;
        }
        constexpr std::int64_t millisecondsPerSecond = 1000;
        // The task number comes from the position, so answers to tasks 1 and 3 keep those numbers
        // when 2 is skipped. Seconds are cut, not rounded: 1999 ms gives 1.
        rows.push_back({std::string(name), std::string(date), exercise.settings().seed, static_cast<int>(i) + 1,
                        rowName(result.hidden), rowName(*result.answer), result.right(), result.actionsUsed,
                        result.millisecondsTaken / millisecondsPerSecond});
    }
    return rows;
}

}  // namespace torvane

#pragma once

#include <string_view>
#include <vector>

#include "exercise/exercise.h"
#include "results/result_rows.h"

namespace torvane {

// The answered tasks of an exercise as rows of the results file, each with the trainee's name and the
// exercise's date. Unanswered tasks have no result and no row.
[[nodiscard]] std::vector<ResultRow> exerciseRows(const Exercise& exercise, std::string_view name,
                                                  std::string_view date);

}  // namespace torvane

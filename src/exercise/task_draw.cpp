/*
 * Draws an exercise's hidden faults from its seed: the allowed rows are gathered, the settings
 * checked, then each task picks a row independently, so a fault may come up more than once.
 */
#include "exercise/task_draw.h"

#include <random>

namespace torvane {

namespace {

// A uniform index below `count` from the generator's 32-bit outputs.
std::uint32_t indexBelow(std::mt19937& generator, std::uint32_t count) {
    constexpr std::uint64_t range = std::uint64_t{1} << 32;
    // count must not be zero. With 10 rows, 2^32 % 10 is 6, so the top six outputs are drawn
    // again; keeping them would favour rows 0 to 5.
    const std::uint64_t limit = range - range % count;  // the largest multiple of count within 2^32
    for (;;) {
        const std::uint64_t value = generator();
        if (value < limit) {
            return static_cast<std::uint32_t>(value % count);
        }
    }
}

}  // namespace

bool settingsUsable(const ExerciseSettings& settings) {
    if (settings.taskCount < minTaskCount || settings.taskCount > maxTaskCount) {
        return false;
    }
    for (const bool allowed : settings.allowedRows) {
        if (allowed) {
            return true;
        }
    }
    return false;
}

std::vector<FaultKind> drawTasks(const ExerciseSettings& settings) {
    std::vector<FaultKind> rows;
    // The row number is cast straight to FaultKind, so the enum's values must follow the
    // selector's rows from 0.
    for (int row = 0; row < faultKindCount; ++row) {
        if (settings.allowedRows[static_cast<std::size_t>(row)]) {
            rows.push_back(static_cast<FaultKind>(row));
        }
    }
    std::vector<FaultKind> tasks;
    // Must precede the draw: with no row allowed, count would be 0 and indexBelow would divide by
    // it.
    if (!settingsUsable(settings)) {
        return tasks;
    }
    std::mt19937 generator(settings.seed);
    const auto count = static_cast<std::uint32_t>(rows.size());
    for (int i = 0; i < settings.taskCount; ++i) {
        tasks.push_back(rows[indexBelow(generator, count)]);
    }
    return tasks;
}

}  // namespace torvane

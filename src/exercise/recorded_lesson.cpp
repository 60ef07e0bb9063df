#include "exercise/recorded_lesson.h"

#include <string>

namespace torvane {

Scenario recordedLesson(const History& history, NarrationOptions options) {
    Scenario lesson;
    lesson.steps.reserve(history.size());
    for (std::size_t i = 0; i < history.size(); ++i) {
        const ActionRecord& record = history[i];
        lesson.steps.push_back({record.action, entryText(record, options), static_cast<int>(i) + 1});
    }
    if (history.dropped() > 0 && !lesson.steps.empty()) {
        lesson.steps.front().narration.insert(
            0, "Uwaga: w przebiegu nie ma " + std::to_string(history.dropped()) +
                   " najwcześniejszych działań sesji, więc pulpit może skończyć w innym stanie niż podczas "
                   "nagrania.\n\n");
    }
    return lesson;
}

}  // namespace torvane

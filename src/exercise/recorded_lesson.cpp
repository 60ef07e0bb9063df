#include "exercise/recorded_lesson.h"

#include <string>

#include "exercise/exercise.h"

namespace torvane {

Scenario recordedLesson(const History& history, int rowNow, NarrationOptions options) {
    Scenario lesson;
    lesson.steps.reserve(history.size());
    // An exercise chooses its hidden fault's row without a recorded action; the file chooses it where
    // the desk had it, so that the steps after it do what they did and the desk ends as it is now.
    const auto chooseRow = [&lesson](int chosenRow) {
        const auto action = static_cast<UserAction>(static_cast<int>(UserAction::rg0) + chosenRow);
        lesson.steps.push_back({action,
                                "Tu ćwiczenie wybrało ukrytą usterkę „" + rowName(static_cast<FaultKind>(chosenRow)) +
                                    "”; w przebiegu nie ma tego działania.",
                                static_cast<int>(lesson.steps.size()) + 1, stepName(action)});
    };
    int row = PanelState{}.rgRow;  // the selector's row at start-up, before the first recorded action
    for (std::size_t i = 0; i < history.size(); ++i) {
        const ActionRecord& record = history[i];
        if (record.panelBefore.rgRow != row && record.panelBefore.rgRow >= 0 && (i > 0 || history.dropped() == 0)) {
            chooseRow(record.panelBefore.rgRow);
        }
        lesson.steps.push_back({record.action, entryText(record, options), static_cast<int>(lesson.steps.size()) + 1,
                                stepName(record.action)});
        row = record.panelAfter.rgRow;
    }
    if (rowNow != row && rowNow >= 0 && !history.empty()) {
        chooseRow(rowNow);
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

#pragma once

#include <functional>

class QString;
class QWidget;

namespace torvane {
class History;
}

// "Zapisz jako scenariusz…" of "Przebieg": asks where, then writes the session's actions as a scenario
// file, each with its entry as narration for the instructor to edit. `rowNow`: the fault selector's row.
// `saved` is called with the file's name once it is written; a failure is said in a message.
void saveLessonAsScenario(QWidget* parent, const torvane::History& history, int rowNow,
                          std::function<void(const QString& savedName)> saved);

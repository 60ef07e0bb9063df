#pragma once

class QString;
class QWidget;

namespace torvane {
class History;
}

// "Zapisz jako scenariusz…" of "Przebieg": asks where, then writes the session's actions as a scenario
// file, each with its entry as narration for the instructor to edit. `rowNow`: the fault selector's row.
// True once the file is written.
bool saveLessonAsScenario(QWidget* parent, const torvane::History& history, int rowNow, QString& savedName);

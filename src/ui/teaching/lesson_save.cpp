#include "ui/teaching/lesson_save.h"

#include "exercise/recorded_lesson.h"
#include "exercise/scenario_writer.h"
#include "ui/files/file_choice.h"
#include "ui/files/text_file_save.h"

void saveLessonAsScenario(QWidget* parent, const torvane::History& history, int rowNow) {
    const QString title = QStringLiteral("Zapisz jako scenariusz");
    const QString path = chooseFileToSave(parent, title, QStringLiteral("Scenariusze (*.txt);;Wszystkie pliki (*)"));
    if (path.isEmpty()) {
        return;
    }
    const std::string text = torvane::scenarioText(torvane::recordedLesson(history, rowNow));
    saveTextFile(parent, path, QByteArray::fromStdString(text), title, QStringLiteral("PrzebiegZapisBlad"));
}

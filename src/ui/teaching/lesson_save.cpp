#include "ui/teaching/lesson_save.h"

#include <QFileInfo>

#include "exercise/recorded_lesson.h"
#include "exercise/scenario_writer.h"
#include "ui/files/file_choice.h"
#include "ui/files/text_file_save.h"

bool saveLessonAsScenario(QWidget* parent, const torvane::History& history, int rowNow, QString& savedName) {
    const QString title = QStringLiteral("Zapisz jako scenariusz");
    const QString path = chooseFileToSave(parent, title, QStringLiteral("Scenariusze (*.txt);;Wszystkie pliki (*)"));
    if (path.isEmpty()) {
        return false;
    }
    const std::string text = torvane::scenarioText(torvane::recordedLesson(history, rowNow));
    if (!saveTextFile(parent, path, QByteArray::fromStdString(text), title, QStringLiteral("PrzebiegZapisBlad"))) {
        return false;
    }
    savedName = QFileInfo(path).fileName();
    return true;
}

/*
 * Turns the recorded session into scenario text, asks for a path and writes the text there. The
 * text is made before the question is asked, and the answer is handled in a callback.
 */
#include "ui/teaching/lesson_save.h"

#include <QFileInfo>

#include "exercise/recorded_lesson.h"
#include "exercise/scenario_writer.h"
#include "ui/files/save_file.h"

void saveLessonAsScenario(QWidget* parent, const torvane::History& history, int rowNow,
                          std::function<void(const QString& savedName)> saved) {
    const QString title = QStringLiteral("Zapisz jako scenariusz");
    // The lesson is taken as it is now, not when the dialog closes.
    const QByteArray bytes = QByteArray::fromStdString(torvane::scenarioText(torvane::recordedLesson(history, rowNow)));
    // The callback captures the bytes, the title and `saved` by value, so it does not depend on
    // this function's locals still existing.
    askWhereToSave(parent, title, QStringLiteral("PrzebiegZapiszScenariusz"), QStringLiteral("lekcja.txt"),
                   {{QStringLiteral("Scenariusze"), QStringLiteral("txt")}},
                   [parent, title, bytes, saved = std::move(saved)](const QString& path) {
                       const QString error = saveFile(path, bytes);
                       if (!error.isEmpty()) {
                           showFileMessage(parent, title, error, QStringLiteral("PrzebiegZapisBlad"));
                           // Leaves before `saved` is called, so the caller announces success only
                           // after a write that reported no error.
                           return;
                       }
                       saved(QFileInfo(path).fileName());
                   });
}

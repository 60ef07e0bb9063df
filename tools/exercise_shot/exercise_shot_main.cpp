// Draws the README's picture of an exercise task in progress: the desk after a few keys with the fault
// hidden, the exercise bar docked under it and "Przebieg" docked beside it. Usage: exercise_shot OUTPUT.png

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>

#include "app/program.h"
#include "ui/exercise/exercise_mode.h"
#include "ui/tform1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: exercise_shot OUTPUT.png\n", stderr);
        return 2;
    }
    Program program(app);
    program.show();
    TForm1& window = program.form1();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    torvane::ExerciseSettings settings;
    settings.taskCount = 5;
    settings.seed = 20261212;  // the first task hides the Op fault
    ExerciseMode::of(window)->start(settings);
    for (const char* key : {"bwbl1", "bpoz2"}) {
        QTest::mouseClick(window.findChild<QAbstractButton*>(QLatin1String(key)), Qt::LeftButton);
    }
    window.findChild<QAction*>(QStringLiteral("Przebieg1"))->trigger();
    // The aids are docked once the window has followed their size.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

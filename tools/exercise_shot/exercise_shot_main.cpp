// Draws the README's picture of an exercise task in progress: the desk after a few keys with the fault
// hidden, and the exercise bar under it. Usage: exercise_shot OUTPUT.png

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPainter>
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
    QWidget* bar = window.findChild<QWidget*>(QStringLiteral("ExerciseBar"));
    bar->resize(window.width(), bar->sizeHint().height());
    QCoreApplication::processEvents();

    const QImage desk = window.grab().toImage();
    const QImage strip = bar->grab().toImage();
    QImage shot(qMax(desk.width(), strip.width()), desk.height() + strip.height() + 1, QImage::Format_RGB32);
    shot.fill(Qt::darkGray);
    QPainter painter(&shot);
    painter.drawImage(0, 0, desk);
    painter.drawImage(0, desk.height() + 1, strip);
    painter.end();
    return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

/*
 * Starts Qt, shows the main window and returns the event loop's exit code.
 */
#include <QApplication>

#include "app/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Program program(app);
    program.show();
    return QApplication::exec();
}

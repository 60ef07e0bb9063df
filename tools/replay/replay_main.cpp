// replay < scenario.txt > states.jsonl
//
// Starts the program as the program starts, then reads the scenario as the scenario player reads it and
// plays its steps through the main window's desk controller, as the window's own keys and menu commands
// do, printing a state line for the start-up state and after every step. An unknown step ends the run
// with exit status 2, after the state lines of the steps before it; a window without an element that a
// state line shows, with exit status 3.

#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include <QApplication>
#include <QTest>

#include "app/program.h"
#include "exercise/scenario_file.h"
#include "ui/tform1.h"
#include "window_element.h"
#include "window_state.h"

namespace {

void print(std::string_view step, const TForm1& window) { std::cout << stateLine(step, window) << '\n' << std::flush; }

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    Program program(app);
    program.show();
    TForm1& window = program.form1();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::cerr << "replay: the main window was never shown\n";
        return 1;
    }
    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const torvane::ScenarioLines read = torvane::readScenarioLines(input);
    std::string where = "start";
    try {
        print("start", window);
        for (const torvane::ScenarioStep& step : read.scenario.steps) {
            where = "line " + std::to_string(step.line);
            window.controller().perform(step.action);
            print(step.name, window);
        }
    } catch (const MissingElement& missing) {
        std::cerr << "replay: " << where << ": " << missing.what() << '\n';
        return 3;
    }
    if (read.unknown) {
        std::cerr << "replay: line " << read.unknown->line << ": unknown step \"" << read.unknown->text << "\"\n";
        return 2;
    }
    return 0;
}

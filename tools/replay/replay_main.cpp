// replay < scenario.txt > states.jsonl
//
// Starts the program as the program starts, then plays one step per input line through the main window's
// desk controller, as the window's own keys and menu commands do, and prints a state line for the
// start-up state and after every step. Blank lines and lines starting with '#' are skipped. An unknown
// step ends the run with exit status 2; a window without an element that a state line shows, with exit
// status 3.

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <QApplication>
#include <QTest>

#include "actions/user_action.h"
#include "ui/tform1.h"
#include "ui/tform1_program.h"
#include "window_element.h"
#include "window_state.h"

namespace {

std::string_view trimmed(std::string_view line) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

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
    int number = 0;
    try {
        print("start", window);
        std::string line;
        for (number = 1; std::getline(std::cin, line); ++number) {
            const std::string_view step = trimmed(line);
            if (step.empty() || step.front() == '#') {
                continue;
            }
            const std::optional<torvane::UserAction> action = torvane::actionForStep(step);
            if (!action) {
                std::cerr << "replay: line " << number << ": unknown step \"" << step << "\"\n";
                return 2;
            }
            window.controller().perform(*action);
            print(step, window);
        }
    } catch (const MissingElement& missing) {
        std::cerr << "replay: " << (number == 0 ? std::string("start") : "line " + std::to_string(number)) << ": "
                  << missing.what() << '\n';
        return 3;
    }
    return 0;
}

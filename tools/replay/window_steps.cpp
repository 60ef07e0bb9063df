/*
 * Carries out a step given by name on the window's own widgets and actions. The name is looked up
 * in two fixed lists, which decide between a mouse click on a button and the triggering of an
 * action.
 */
#include "window_steps.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QTest>

#include "ui/tform1.h"
#include "window_element.h"

namespace {

// Keys and toggle keys, enabled or not, and the rows of the fault selector: each is clicked in its middle.
constexpr std::string_view clickSteps[] = {
    "bwbl1",   "bwbl2",        "bpoz1",        "bpoz2",        "Button2", "Button5", "Button4",
    "Button6", "Button7",      "sema",         "semc",         "eonc",    "Button1", "Button3",
    "Button8", "SpeedButton3", "SpeedButton4", "SpeedButton2", "rg0",     "rg1",     "rg2",
    "rg3",     "rg4",          "rg5",          "rg6",          "rg7",     "rg8",     "rg9",
};

// These are actions rather than widgets, so they have no area of their own to click and are
// triggered directly.
constexpr std::string_view menuSteps[] = {"Stneutralny1", "Stneutralny2"};

}  // namespace

bool performStep(TForm1& window, std::string_view step) {
    if (std::ranges::find(clickSteps, step) != std::end(clickSteps)) {
        QTest::mouseClick(&windowElement<QAbstractButton>(window, step), Qt::LeftButton);
        return true;
    }
    if (std::ranges::find(menuSteps, step) != std::end(menuSteps)) {
        windowElement<QAction>(window, step).trigger();
        return true;
    }
    // Reached before anything in the window was looked up or touched. Names must match exactly,
    // including case.
    return false;
}

/*
 * Checks that what the main window shows agrees with the simulator behind it, and describes the
 * first disagreement in words, or returns an empty string if there is none. Three layers are
 * compared: the relay model, the panel data derived from it, and the widgets, which are found by
 * object name. The entry point at the end takes model and panel from the window's simulator and
 * hands them to one check per area, adding the exercise check defined beside the monkey. It has to
 * run between events, because a key flag that is set only during an action counts as broken.
 */
#include "monkey_invariants.h"

#include <array>
#include <cstddef>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>

#include "panel/panel_operations.h"
#include "teaching/change_marks.h"
#include "teaching/relay_chart.h"
#include "ui/desk_colour.h"
#include "ui/taled.h"
#include "ui/teaching/action_log_model.h"
#include "ui/teaching/action_log_window.h"
#include "ui/teaching/change_marks.h"
#include "ui/teaching/relay_chart_window.h"
#include "ui/tform1.h"

using namespace torvane;

namespace {

// The relay each indicator shows; station A's W, Z, dKo and Pwy indicators show nothing and stay clear.
struct Shown {
    Station station;
    bool StationRelays::*relay;  // nullptr: shows nothing
};

// The position is the link: entry i belongs to indicatorNames[i] and panel.indicators[i], so the
// order must match theirs. Each station takes 14 entries, which puts station B's W, Z, dKo and Pwy
// at 24 to 27. If indicatorCount grew without a new entry here, the code would still compile and
// the new indicator would count as showing nothing.
constexpr std::array<Shown, indicatorCount> shownRelays{{
    {Station::A, &StationRelays::Wbl},
    {Station::A, &StationRelays::Op},
    {Station::A, &StationRelays::Dp},
    {Station::A, &StationRelays::Poz},
    {Station::A, &StationRelays::Zwbl},
    {Station::A, &StationRelays::Nc},
    {Station::A, &StationRelays::Ic},
    {Station::A, &StationRelays::Lzs},
    {Station::A, &StationRelays::Pwl},
    {Station::A, &StationRelays::Zp},
    {Station::A, nullptr},
    {Station::A, nullptr},
    {Station::A, nullptr},
    {Station::A, nullptr},
    {Station::B, &StationRelays::Wbl},
    {Station::B, &StationRelays::Op},
    {Station::B, &StationRelays::Dp},
    {Station::B, &StationRelays::Poz},
    {Station::B, &StationRelays::Zwbl},
    {Station::B, &StationRelays::Nc},
    {Station::B, &StationRelays::Ic},
    {Station::B, &StationRelays::Lzs},
    {Station::B, &StationRelays::Pwl},
    {Station::B, &StationRelays::Zp},
    {Station::B, &StationRelays::W},
    {Station::B, &StationRelays::Z},
    {Station::B, &StationRelays::dKo},
    {Station::B, &StationRelays::Pwy},
}};

// A pointer to member can't be printed, so each entry carries the text for the message as well.
struct NeverSet {
    Station station;
    bool StationRelays::*flag;
    const char* name;
};

// Flags no operation ever sets, and the momentary key flags, which only live while their action runs.
constexpr NeverSet neverSet[] = {
    {Station::A, &StationRelays::spareRelay, "A.spareRelay"},
    {Station::B, &StationRelays::spareRelay, "B.spareRelay"},
    {Station::A, &StationRelays::dKo, "A.dKo"},
    {Station::A, &StationRelays::Pwy, "A.Pwy"},
    {Station::A, &StationRelays::W, "A.W"},
    {Station::A, &StationRelays::Z, "A.Z"},
    {Station::B, &StationRelays::exitSignal, "B.exitSignal"},
    {Station::B, &StationRelays::exitSignalRepeat, "B.exitSignalRepeat"},
    {Station::A, &StationRelays::oWblKey, "A.oWblKey"},
    {Station::B, &StationRelays::oWblKey, "B.oWblKey"},
};

// The length is passed on because a string_view need not end in a zero byte.
QString name(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// The colour is padded to six hexadecimal digits, so a value of 255 reads #0000ff.
QString describe(const LampState& s) {
    return QStringLiteral("{Value %1, Blink %2, TrueColor #%3}")
        .arg(s.Value)
        .arg(s.Blink)
        .arg(s.TrueColor, 6, 16, QLatin1Char('0'));
}

// Compares what a viewer can see. Blink and TrueColor matter only while the lamp is lit, so two
// dark lamps that differ in them are alike. Past the first test both have the same Value, so
// looking at a's is enough.
bool looksAlike(const LampState& a, const LampState& b) {
    if (a.Value != b.Value || a.FalseColor != b.FalseColor || a.Interval != b.Interval) {
        return false;
    }
    return !a.Value || (a.Blink == b.Blink && a.TrueColor == b.TrueColor);
}

QString modelInvariant(const BlockModel& model) {
    for (const NeverSet& n : neverSet) {
        if (model.relays(n.station).*n.flag) {
            return QStringLiteral("%1 is set").arg(QLatin1String(n.name));
        }
    }
    // These flags belong to the model and not to one station's relays, so the table above can't
    // cover them.
    if (model.wblKeyA || model.wblKeyB || model.pozKeyA || model.pozKeyB) {
        return QStringLiteral("a Wbl or Poz key flag is still set between events");
    }
    // Both faults must map to a row from 0 to faultKindCount - 1. The active and the selected
    // fault are checked separately since they may differ.
    const int active = faultRow(model.activeFault);
    const int selected = faultRow(model.selectedFault);
    if (active < 0 || active >= faultKindCount || selected < 0 || selected >= faultKindCount) {
        return QStringLiteral("fault index out of range: active %1, selected %2").arg(active).arg(selected);
    }
    return {};
}

QString indicatorInvariant(const TForm1& window, const BlockModel& model, const PanelState& panel) {
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        const auto* box = window.findChild<const QCheckBox*>(name(indicatorNames[i]));
        if (box == nullptr) {
            return QStringLiteral("no indicator %1").arg(name(indicatorNames[i]));
        }
        const Shown shown = shownRelays[i];
        const bool relay = shown.relay != nullptr && model.relays(shown.station).*shown.relay;
        const bool ticked = box->checkState() == Qt::Checked;
        // The tick and the panel data are each compared with the relay, so the message can tell
        // whether the panel data or only the widget is out of step.
        if (ticked != relay || panel.indicators[i].checked != relay) {
            return QStringLiteral("%1: ticked %2 (panel %3), relay %4")
                .arg(name(indicatorNames[i]))
                .arg(ticked)
                .arg(panel.indicators[i].checked)
                .arg(relay);
        }
        // A partly checked box counts as not ticked above and would pass there while its relay is
        // clear, so it is caught here. The box must also be disabled, because it only displays and
        // must not take clicks.
        if (box->checkState() == Qt::PartiallyChecked || box->isEnabled()) {
            return QStringLiteral("%1: grey or operable").arg(name(indicatorNames[i]));
        }
        // During an exercise task the view draws no outline at all.
        const Rgb shownColour = window.faultHidden() ? normalColour : panel.indicators[i].color;
        if (box->palette().color(box->backgroundRole()) != toQColor(shownColour)) {
            return QStringLiteral("%1: colour differs from the panel data").arg(name(indicatorNames[i]));
        }
        // Station A's four are caught by their null relay, at 10 to 13. Station B's four do show
        // relays, so they need the test on the index.
        if (shown.relay == nullptr || i >= 24) {  // W, Z, dKo, Pwy of either station are never outlined
            if (panel.indicators[i].color != normalColour) {
                return QStringLiteral("%1 is outlined").arg(name(indicatorNames[i]));
            }
        }
    }
    return {};
}

QString lampInvariant(const TForm1& window, const BlockModel& model, const PanelState& panel) {
    // The desk lamps show what pul gives for the relays as they stand; a lamp's colour while it is
    // dark is whatever it last was, so the rule is applied to copies of the lamps as they are.
    std::array<LampState, lampCount> expected = panel.lamps;
    auto at = [&expected](Lamp l) -> LampState& { return expected[static_cast<std::size_t>(l)]; };
    // The lamps are passed by role, and the numbers cross between the stations: A takes 1, 3 and
    // 5, B takes 4, 2 and 6. Sorting them by number would swap the first two of station B.
    pul(model.stationA, at(Lamp::ALed1), at(Lamp::ALed3), at(Lamp::ALed5));
    pul(model.stationB, at(Lamp::ALed4), at(Lamp::ALed2), at(Lamp::ALed6));
    // These four lamps must be dark whatever the relays do, and the two after them must be lit.
    for (const Lamp l : {Lamp::ALed11, Lamp::ALed14, Lamp::ALed16, Lamp::ALed18}) {
        at(l).Value = false;
    }
    for (const Lamp l : {Lamp::ALed15, Lamp::ALed17}) {
        at(l).Value = true;
    }
    // Only pul sets Blink or TrueColor, and only of the four Wyjazd and Przyjazd lamps; no lamp's dark
    // colour or blink interval ever changes.
    const std::array<LampState, lampCount> design = PanelState::startupLamps();
    // Has to come after the pul calls: it puts the design settings back for lamps 5 and 6 too, so
    // a change of their blinking or colour is noticed.
    for (std::size_t i = 0; i < lampCount; ++i) {
        const auto l = static_cast<Lamp>(i);
        if (l != Lamp::ALed1 && l != Lamp::ALed2 && l != Lamp::ALed3 && l != Lamp::ALed4) {
            expected[i].Blink = design[i].Blink;
            expected[i].TrueColor = design[i].TrueColor;
        }
        // expected was copied from the panel, so without these two lines the dark colour and
        // interval would be compared with themselves and a change would never show.
        expected[i].FalseColor = design[i].FalseColor;
        expected[i].Interval = design[i].Interval;
    }
    for (std::size_t i = 0; i < lampCount; ++i) {
        const LampState& shown = panel.lamps[i];
        // What a lamp shows: dark, or lit steadily or blinking in its colour. Until the first action the
        // desk lamps keep their design settings, which differ from the rule only while dark.
        if (!looksAlike(shown, expected[i])) {
            return QStringLiteral("%1 is %2, its rule gives %3")
                .arg(name(lampNames[i]), describe(shown), describe(expected[i]));
        }
        const auto* led = window.findChild<const TALed*>(name(lampNames[i]));
        if (led == nullptr) {
            return QStringLiteral("no lamp %1").arg(name(lampNames[i]));
        }
        // Stricter than the rule above: the widget must match the panel data in all five settings,
        // even those that can't be seen while the lamp is dark.
        if (led->Value() != shown.Value || led->Blink() != shown.Blink ||
            led->TrueColor() != toQColor(shown.TrueColor) || led->FalseColor() != toQColor(shown.FalseColor) ||
            led->Interval() != shown.Interval) {
            return QStringLiteral("%1: the lamp widget differs from the panel data %2")
                .arg(name(lampNames[i]), describe(shown));
        }
    }
    return {};
}

QString keyInvariant(const TForm1& window, const BlockModel& model, const PanelState& panel) {
    for (std::size_t i = 0; i < hintKeyCount; ++i) {
        const auto* key = window.findChild<const QAbstractButton*>(name(hintKeyNames[i]));
        const std::string_view text = panel.hintTexts[i];
        // Hint texts are decoded as UTF-8, unlike the object names, which are read as Latin-1. A
        // missing key is reported in the same way as a wrong hint.
        if (key == nullptr || key->toolTip() != QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
            return QStringLiteral("hint of %1 differs from the panel data").arg(name(hintKeyNames[i]));
        }
    }
    for (std::size_t i = 0; i < toggleKeyCount; ++i) {
        const auto* key = window.findChild<const QAbstractButton*>(name(toggleKeyNames[i]));
        if (key == nullptr || key->isChecked() != panel.toggleDown[i]) {
            return QStringLiteral("toggle key %1 differs from the panel data").arg(name(toggleKeyNames[i]));
        }
    }
    // These keys must stay disabled and up at all times, so no panel data is consulted for them.
    for (const char* disabled : {"Button1", "Button3", "Button8", "SpeedButton3", "SpeedButton4"}) {
        const auto* key = window.findChild<const QAbstractButton*>(QLatin1String(disabled));
        if (key == nullptr || key->isEnabled() || key->isChecked()) {
            return QStringLiteral("%1 is enabled or down").arg(QLatin1String(disabled));
        }
    }
    const auto* arrow = window.findChild<const QLabel*>(QStringLiteral("stp"));
    // isHidden() asks about the label itself and does not depend on whether its window is showing.
    // Being hidden and having to be visible are opposites, so equal values mean a difference.
    if (arrow == nullptr || arrow->isHidden() == panel.trainArrowVisible) {
        return QStringLiteral("the train arrow differs from the panel data");
    }
    // -1 stands for no checked row. Missing buttons are skipped here and show up only if the row
    // they should mark is the expected one.
    int checkedRow = -1;
    for (int row = 0; row < faultKindCount; ++row) {
        const auto* button = window.findChild<const QAbstractButton*>(QStringLiteral("rg%1").arg(row));
        if (button != nullptr && button->isChecked()) {
            checkedRow = row;
        }
    }
    // While the fault is hidden no row may be checked, whatever the panel says, since a checked
    // row would give the answer away.
    const int shownRow = window.faultHidden() ? -1 : panel.rgRow;
    // A checked row must match both the panel and the model: with panel row 3, rg3 has to be
    // checked and the selected fault has to be that of row 3. With no row checked the model is not
    // compared, which lets a hidden fault be selected.
    if (checkedRow != shownRow || (checkedRow >= 0 && faultRow(model.selectedFault) != checkedRow)) {
        return QStringLiteral("rg shows row %1, panel row %2, selectedFault %3")
            .arg(checkedRow)
            .arg(panel.rgRow)
            .arg(faultRow(model.selectedFault));
    }
    return {};
}

// The teaching aids follow the desk: the log has every kept action, the shown chart every action since
// the last "St. neutralny", and the change marks are shown only when switched on, beside exactly the
// indicators the last action changed.
QString teachingInvariant(const TForm1& window) {
    const History& history = window.session().history();
    if (ActionLogWindow* log = window.actionLogWindow()) {
        if (log->model().rowCount() != static_cast<int>(history.size())) {
            return QStringLiteral("\"Przebieg\" shows %1 entries for %2 actions")
                .arg(log->model().rowCount())
                .arg(history.size());
        }
    }
    // A chart that is closed or not yet created is left out, so it need not keep up with the desk
    // until it is shown.
    if (RelayChartWindow* chart = window.relayChartWindow(); chart != nullptr && chart->isVisible()) {
        // With 10 actions in the history and a chart start of 4, the chart must have 6 columns.
        if (chart->chart().columnCount != history.size() - history.chartStart()) {
            return QStringLiteral("the relay chart shows %1 columns for %2 actions")
                .arg(chart->chart().columnCount)
                .arg(history.size() - history.chartStart());
        }
    }
    std::size_t expected = 0;
    // The test for an empty history must come first, because back() needs at least one action.
    // With the marks off, expected stays 0, so any mark still shown is reported.
    if (window.changeMarksOn() && !history.empty()) {
        for (const RelayChange change : relayChanges(history.back())) {
            expected += change != RelayChange::Unchanged ? 1 : 0;
        }
    }
    std::size_t shown = 0;
    for (const ChangeMarks* overlay : window.findChildren<ChangeMarks*>()) {
        // Asks whether the overlay would show if the main window did, so the count also holds
        // while that window is hidden. The cast is needed only because Qt takes a non-const
        // pointer here; the window is not changed.
        if (overlay->isVisibleTo(const_cast<TForm1*>(&window))) {
            for (const ChangeMarks::Mark& mark : overlay->marks()) {
                // An overlay's list may hold entries marked Unchanged, which are not counted, just
                // as in the expected number.
                shown += mark.change != RelayChange::Unchanged ? 1 : 0;
            }
        }
    }
    if (shown != expected) {
        return QStringLiteral("%1 change marks shown for %2 changed indicators (marks %3)")
            .arg(shown)
            .arg(expected)
            .arg(window.changeMarksOn() ? QStringLiteral("on") : QStringLiteral("off"));
    }
    return {};
}

}  // namespace

QString brokenInvariant(const TForm1& window) {
    const BlockModel& model = window.simulator().model();
    const PanelState& panel = window.simulator().panel();
    // The list is built before the loop starts, so every check runs even if the first one fails,
    // and each must cope with a state that another finds broken. The order decides which message
    // wins: a fault in the model is reported before the wrong indicators or lamps that follow from
    // it.
    for (const QString& broken :
         {modelInvariant(model), indicatorInvariant(window, model, panel), lampInvariant(window, model, panel),
          keyInvariant(window, model, panel), teachingInvariant(window), exerciseInvariant(window)}) {
        if (!broken.isEmpty()) {
            return broken;
        }
    }
    return {};
}

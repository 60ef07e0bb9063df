/*
 * Turns a recorded trace into short text lines, so that tests can compare it whole with a table of
 * strings. traceLines walks the steps in order and passes each to line, which picks the format by
 * the kind of step and reads only the fields that this kind uses. The expected tables match the
 * result exactly, so a changed word or blank here makes them fail.
 */
#include "trace_support.h"

namespace coretest {
namespace {

using namespace torvane;

char stationName(Station s) { return s == Station::A ? 'A' : 'B'; }
std::string flag(bool b) { return b ? "1" : "0"; }
std::string change(const TraceStep& s) { return flag(s.before) + "->" + flag(s.after); }
std::string row(FaultKind f) { return std::to_string(faultRow(f)); }

std::string line(const TraceStep& s) {
    // There is no default case, so a compiler that checks enum switches can point out a new kind;
    // a value outside the enumerators ends as "?".
    switch (s.kind) {
        case StepKind::FaultArmed: return "arm " + row(s.faultBefore()) + "->" + row(s.fault());
        case StepKind::FaultTakenOut: return "fault out " + row(s.faultBefore());
        case StepKind::FaultChosen: return "choose " + row(s.faultBefore()) + "->" + row(s.fault());
        case StepKind::FaultsCleared: return "cleared " + row(s.faultBefore());
        case StepKind::BasicState: return "basic " + row(s.faultBefore());
        case StepKind::Outline: return "outline " + std::string(indicatorNames[s.item]) + (s.after ? " on" : " off");
        case StepKind::Evaluation: {
            std::string out = std::string(circuitName(s.circuit())) + "@" + stationName(s.station) + ": " +
                              stationName(s.storedAt) + "." + std::string(relayFieldName(s.relay())) + " " + change(s) +
                              " via " + (s.path < 0 ? std::string("-") : std::to_string(s.path));
            if (s.fault() != FaultKind::NoFault) {
                out += " broken";
            }
            return out;
        }
        case StepKind::RelaySet:
            // The letter becomes a string first, because adding a char to a literal would move the
            // pointer instead of joining text.
            return "set " + std::string(1, stationName(s.station)) + "." + std::string(relayFieldName(s.relay())) +
                   " " + change(s);
        case StepKind::LampSet: return "lamp " + std::string(lampNames[s.item]) + " " + change(s);
        case StepKind::ToggleSet: return "toggle " + std::string(toggleKeyNames[s.item]) + " " + change(s);
        case StepKind::HintSet:
            return "hint " + std::string(hintKeyNames[s.item]) + " '" +
                   std::string(hintTextValues[static_cast<std::size_t>(s.text)]) + "'";
        case StepKind::TrainArrowSet: return "arrow " + change(s);
        case StepKind::Guard:
            return "guard " + std::string(1, stationName(s.station)) + "." + std::string(relayFieldName(s.relay())) +
                   " is " + flag(s.after);
        case StepKind::GuardLamp: return "guard " + std::string(lampNames[s.item]) + " is " + flag(s.after);
        case StepKind::ReturnStarted: return std::string("return ") + stationName(s.station);
    }
    return "?";
}

}  // namespace

std::vector<std::string> traceLines(const ActionTrace& trace) {
    std::vector<std::string> out;
    for (const TraceStep& s : trace) {
        out.push_back(line(s));
    }
    // Added only when steps were lost, so a truncated trace cannot match a table of ordinary
    // steps.
    if (trace.overflow != 0) {
        out.push_back("overflow " + std::to_string(trace.overflow));
    }
    return out;
}

}  // namespace coretest

/*
 * Flattens the whole desk state into named fields for comparing and printing, and builds the
 * states the core tests expect. visitFields is the one walk over the observable fields; names,
 * kinds and values are all gathered through it, so an index means the same field in each list.
 * sameState decides by plain equality and uses those lists only to explain a mismatch. On the
 * expecting side, startupState is the hand-written base, and Expect, kasujFrom and neutralFrom
 * alter copies of it or of a given state. Relays are set first and ticks derived from them
 * afterwards. On the actual side, started and run drive a Simulator, and stateOf takes its state
 * out.
 */
#include "core_support.h"

#include "desk_script.h"
#include "model/relay_field.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <utility>

namespace coretest {
namespace {

// Which relay each indicator shows; station A's W, Z, dKo and Pwy indicators show nothing.
struct Shows {
    Indicator indicator;
    Station station;
    // Null means the indicator has no relay; setTicks then writes its tick as false instead of
    // leaving the old one.
    bool StationRelays::*relay;
};
// setTicks picks rows by station, so their order is free. An indicator without a row would keep
// whatever tick it had before.
constexpr std::array<Shows, indicatorCount> indicatorShows{{
    {Indicator::cwbl1, Station::A, &StationRelays::Wbl},
    {Indicator::cop1, Station::A, &StationRelays::Op},
    {Indicator::cdp1, Station::A, &StationRelays::Dp},
    {Indicator::cpoz1, Station::A, &StationRelays::Poz},
    {Indicator::czwbl1, Station::A, &StationRelays::Zwbl},
    {Indicator::cnc1, Station::A, &StationRelays::Nc},
    {Indicator::cic1, Station::A, &StationRelays::Ic},
    {Indicator::clzs1, Station::A, &StationRelays::Lzs},
    {Indicator::cpwl1, Station::A, &StationRelays::Pwl},
    {Indicator::czp1, Station::A, &StationRelays::Zp},
    {Indicator::cw1, Station::A, nullptr},
    {Indicator::cz1, Station::A, nullptr},
    {Indicator::cdkob, Station::A, nullptr},
    {Indicator::cpwy1, Station::A, nullptr},
    {Indicator::cwbl2, Station::B, &StationRelays::Wbl},
    {Indicator::cop2, Station::B, &StationRelays::Op},
    {Indicator::cdp2, Station::B, &StationRelays::Dp},
    {Indicator::cpoz2, Station::B, &StationRelays::Poz},
    {Indicator::czwbl2, Station::B, &StationRelays::Zwbl},
    {Indicator::cnc2, Station::B, &StationRelays::Nc},
    {Indicator::cic2, Station::B, &StationRelays::Ic},
    {Indicator::clzs2, Station::B, &StationRelays::Lzs},
    {Indicator::cpwl2, Station::B, &StationRelays::Pwl},
    {Indicator::czp2, Station::B, &StationRelays::Zp},
    {Indicator::cw2, Station::B, &StationRelays::W},
    {Indicator::cz2, Station::B, &StationRelays::Z},
    {Indicator::cdko2, Station::B, &StationRelays::dKo},
    {Indicator::cpwy2, Station::B, &StationRelays::Pwy},
}};

// Every text a hint may hold; a hint is kept in the flat field list as its index here.
constexpr std::array<std::string_view, 6> knownHints{
    "", "wbl,nc,ic", "poz, dp,lzs,op", "nc", "nc,Dp,ZP,Zwbl", "nc,ic,dp,op,zwbl,zp",
};

// The result is the position in knownHints, so "nc" gives 3 and the empty text gives 0.
std::int64_t hintIndex(std::string_view text) {
    for (std::size_t i = 0; i < knownHints.size(); ++i) {
        if (knownHints[i] == text) {
            return static_cast<std::int64_t>(i);
        }
    }
    // No index is negative, so showField can recognise this. Two different unknown texts both
    // become -1 and look equal in the flat list; the equality test and the dump still tell them
    // apart.
    return -1;
}

// Field values all travel as std::int64_t; the kind is what lets showField turn one back into
// text.
enum class Kind { Flag, Number, Colour, Hint };

// Calls f(prefix, name, kind, value) for every observable field, always in the same order.
template <class F>
void visitFields(const DeskState& s, F&& f) {
    // The cast needs the RelayField enumerators to run from 0 in the same order as
    // relayFieldNames, or a value would be reported under another relay's name.
    for (std::size_t i = 0; i < relayFieldCount; ++i) {
        f("A.", relayFieldNames[i], Kind::Flag, relayState(s.model.stationA, static_cast<torvane::RelayField>(i)));
    }
    for (std::size_t i = 0; i < relayFieldCount; ++i) {
        f("B.", relayFieldNames[i], Kind::Flag, relayState(s.model.stationB, static_cast<torvane::RelayField>(i)));
    }
    f("", "activeFault", Kind::Number, faultRow(s.model.activeFault));
    f("", "selectedFault", Kind::Number, faultRow(s.model.selectedFault));
    f("", "wblKeyA", Kind::Flag, s.model.wblKeyA);
    f("", "wblKeyB", Kind::Flag, s.model.wblKeyB);
    f("", "pozKeyA", Kind::Flag, s.model.pozKeyA);
    f("", "pozKeyB", Kind::Flag, s.model.pozKeyB);
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        // Here the owner's name is the prefix and the property is the name, so joining the two
        // gives "cnc1.tick".
        f(indicatorNames[i], ".tick", Kind::Flag, s.panel.indicators[i].checked);
        f(indicatorNames[i], ".colour", Kind::Colour, s.panel.indicators[i].color);
    }
    for (std::size_t i = 0; i < lampCount; ++i) {
        const LampState& l = s.panel.lamps[i];
        f(lampNames[i], ".Value", Kind::Flag, l.Value);
        f(lampNames[i], ".Blink", Kind::Flag, l.Blink);
        f(lampNames[i], ".TrueColor", Kind::Colour, l.TrueColor);
        f(lampNames[i], ".FalseColor", Kind::Colour, l.FalseColor);
        f(lampNames[i], ".Interval", Kind::Number, l.Interval);
    }
    for (std::size_t i = 0; i < hintKeyCount; ++i) {
        f("hint.", hintKeyNames[i], Kind::Hint, hintIndex(s.panel.hintTexts[i]));
    }
    for (std::size_t i = 0; i < toggleKeyCount; ++i) {
        f("down.", toggleKeyNames[i], Kind::Flag, s.panel.toggleDown[i]);
    }
    f("", "stp.visible", Kind::Flag, s.panel.trainArrowVisible);
    f("", "rg.row", Kind::Number, s.panel.rgRow);
}

// Built once, on first use, from a default state. That is enough because the number and order of
// the visited fields do not depend on the values in the state.
const std::vector<Kind>& fieldKinds() {
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> k;
        visitFields(DeskState{},
                    [&](std::string_view, std::string_view, Kind kind, std::int64_t) { k.push_back(kind); });
        return k;
    }();
    return kinds;
}

std::string colourName(Rgb c) {
    switch (c) {
        case normalColour: return "normalColour";
        case red: return "red";
        case white: return "white";
        case green: return "green";
        case silver: return "silver";
        default: break;
    }
    // The longest text is '#', eight hex digits of a 32-bit value and the terminator, 10
    // characters, so 16 leaves room. Small values are padded: 255 prints as "#0000FF".
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c));
    return buf;
}

// Lists the picked-up relays separated by spaces, the form that relays() reads back. The exception
// is "(none)", which relays() would report as an unknown name.
std::string names(const StationRelays& r) {
    std::string out;
    for (std::size_t i = 0; i < relayFieldCount; ++i) {
        if (relayState(r, static_cast<torvane::RelayField>(i))) {
            out += out.empty() ? "" : " ";
            out += relayFieldNames[i];
        }
    }
    return out.empty() ? "(none)" : out;
}

// Rewrites the ticks of one station's indicators only; outlines and the other station's ticks stay
// as they are. It reads the relays at the moment of the call, so it has to come after any change
// to them.
void setTicks(DeskState& s, Station station) {
    for (const Shows& shows : indicatorShows) {
        if (shows.station == station) {
            const StationRelays& r = s.model.relays(station);
            // The null test must come first, as applying a null member pointer is undefined
            // behaviour.
            s.panel.indicator(shows.indicator).checked = shows.relay != nullptr && r.*shows.relay;
        }
    }
}

}  // namespace

// Takes a copy, so a state saved before a key press can be compared with the one after it.
DeskState stateOf(const Simulator& sim) { return DeskState{sim.model(), sim.panel()}; }

const std::vector<std::string>& fieldNames() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> n;
        visitFields(DeskState{}, [&](std::string_view prefix, std::string_view name, Kind, std::int64_t) {
            n.push_back(std::string(prefix) + std::string(name));
        });
        return n;
    }();
    return all;
}

// The old contents of out are dropped first, so a caller may pass the same vector again. Entry i
// belongs to fieldNames()[i].
void fieldValues(const DeskState& state, std::vector<std::int64_t>& out) {
    out.clear();
    visitFields(state, [&](std::string_view, std::string_view, Kind, std::int64_t v) { out.push_back(v); });
}

std::string showField(std::size_t field, std::int64_t value) {
    // at() throws for an index outside the field list instead of reading past its end.
    switch (fieldKinds().at(field)) {
        case Kind::Flag: return value != 0 ? "true" : "false";
        case Kind::Number: return std::to_string(value);
        case Kind::Colour: return colourName(static_cast<Rgb>(value));
        case Kind::Hint: {
            // Must be checked before the cast below, which would turn -1 into a huge index.
            if (value < 0) {
                return "<unexpected text>";
            }
            std::string quoted(1, '"');
            quoted.append(knownHints[static_cast<std::size_t>(value)]);
            quoted.push_back('"');
            return quoted;
        }
    }
    return "?";
}

std::string dumpModel(const BlockModel& m) {
    std::ostringstream os;
    // Only flags that are set are named, so nothing after "key flags:" means that none is.
    os << "  A picked up: " << names(m.stationA) << "\n  B picked up: " << names(m.stationB) << "\n  activeFault "
       << faultRow(m.activeFault) << ", selectedFault " << faultRow(m.selectedFault)
       << ", key flags:" << (m.wblKeyA ? " wblKeyA" : "") << (m.wblKeyB ? " wblKeyB" : "")
       << (m.pozKeyA ? " pozKeyA" : "") << (m.pozKeyB ? " pozKeyB" : "") << (m.stationA.oWblKey ? " A.oWblKey" : "")
       << (m.stationB.oWblKey ? " B.oWblKey" : "") << '\n';
    return os.str();
}

std::string dumpPanel(const PanelState& p) {
    std::ostringstream os;
    os << "  ticked:";
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        if (p.indicators[i].checked) {
            os << ' ' << indicatorNames[i];
        }
    }
    os << "\n  outlined:";
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        // Any colour but normalColour counts as outlined, which is why the colour is printed with
        // the name.
        if (p.indicators[i].color != normalColour) {
            os << ' ' << indicatorNames[i] << '(' << colourName(p.indicators[i].color) << ')';
        }
    }
    os << "\n  lamps:";
    for (std::size_t i = 0; i < lampCount; ++i) {
        const LampState& l = p.lamps[i];
        // Starts a new row at indexes 0, 6, 12 and so on, six lamps to a row.
        os << (i % 6 == 0 ? "\n   " : "") << ' ' << lampNames[i] << '{' << (l.Value ? "on" : "off") << ','
           << (l.Blink ? "blink" : "steady") << ',' << colourName(l.TrueColor) << ',' << colourName(l.FalseColor) << ','
           << l.Interval << '}';
    }
    os << "\n  hints:";
    for (std::size_t i = 0; i < hintKeyCount; ++i) {
        os << ' ' << hintKeyNames[i] << "=\"" << p.hintTexts[i] << '"';
    }
    os << "\n  down:";
    for (std::size_t i = 0; i < toggleKeyCount; ++i) {
        os << ' ' << toggleKeyNames[i] << '=' << (p.toggleDown[i] ? "down" : "up");
    }
    os << ", stp " << (p.trainArrowVisible ? "visible" : "hidden") << ", rg row " << p.rgRow << '\n';
    return os.str();
}

std::string dump(const DeskState& s) { return dumpModel(s.model) + dumpPanel(s.panel); }

// The leading newline puts the first line of the dump below the text gtest has already written.
void PrintTo(const DeskState& state, std::ostream* os) { *os << '\n' << dump(state); }

::testing::AssertionResult sameState(const DeskState& actual, const DeskState& expected) {
    // Equality of the whole states gives the verdict. The flat list below only explains it, so a
    // difference it cannot express still fails and shows in the dump.
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    std::vector<std::int64_t> a;
    std::vector<std::int64_t> e;
    fieldValues(actual, a);
    fieldValues(expected, e);
    auto failure = ::testing::AssertionFailure();
    failure << "state differs:\n";
    // Comparing by index works because both vectors come from the same walk and so have equal
    // length and order.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != e[i]) {
            failure << "  " << fieldNames()[i] << ": expected " << showField(i, e[i]) << ", actual "
                    << showField(i, a[i]) << '\n';
        }
    }
    failure << "actual state:\n" << dump(actual);
    return failure;
}

StationRelays relays(std::string_view pickedUp) {
    StationRelays r;
    std::size_t pos = 0;
    while (pos < pickedUp.size()) {
        // find returns npos at the last word, and min cuts that to the end of the text. In "Op Dp"
        // the first word ends at 2 and the next starts at 3; the second ends at 5, and pos becomes
        // 6, which ends the loop.
        const std::size_t end = std::min(pickedUp.find(' ', pos), pickedUp.size());
        const std::string_view name = pickedUp.substr(pos, end - pos);
        pos = end + 1;
        // Leading or doubled spaces give empty words, which are skipped and not reported.
        if (name.empty()) {
            continue;
        }
        bool found = false;
        for (std::size_t i = 0; i < relayFieldCount; ++i) {
            if (relayFieldNames[i] == name) {
                relayRef(r, static_cast<torvane::RelayField>(i)) = true;
                found = true;
            }
        }
        if (!found) {
            // This failure is not fatal: the unknown word is left out and the remaining words are
            // still read.
            ADD_FAILURE() << "no relay named " << name;
        }
    }
    return r;
}

// Splits the text as relays() does. The result keeps the order of the words, and a name given
// twice appears twice.
std::vector<Indicator> indicators(std::string_view list) {
    std::vector<Indicator> out;
    std::size_t pos = 0;
    while (pos < list.size()) {
        const std::size_t end = std::min(list.find(' ', pos), list.size());
        const std::string_view name = list.substr(pos, end - pos);
        pos = end + 1;
        if (name.empty()) {
            continue;
        }
        bool found = false;
        for (std::size_t i = 0; i < indicatorCount; ++i) {
            if (indicatorNames[i] == name) {
                out.push_back(static_cast<Indicator>(i));
                found = true;
            }
        }
        if (!found) {
            ADD_FAILURE() << "no indicator named " << name;
        }
    }
    return out;
}

void ticksFollow(DeskState& state) {
    setTicks(state, Station::A);
    setTicks(state, Station::B);
}

DeskState startupState() {
    DeskState s;
    s.model.stationA.Dp = true;
    s.model.stationB.Dp = true;
    // Follows the relays set just above, so only cdp1 and cdp2 end up ticked.
    ticksFollow(s);
    for (IndicatorState& i : s.panel.indicators) {
        i.outline(false);
    }
    // The lamps as the window's design sets them: Value, Blink, TrueColor, FalseColor, Interval.
    const LampState deskWhite{false, true, white, silver, 500};
    const LampState pwlRed{false, false, red, silver, 1000};
    // Differs from deskWhite only in Blink.
    const LampState keyWhite{false, false, white, silver, 500};
    // The only lamps lit at start-up are the four set to redOn; each is followed by a dark green
    // one, as ALed7 by ALed8.
    const LampState redOn{true, false, red, silver, 1000};
    const LampState greenOff{false, false, green, silver, 1000};
    auto set = [&](Lamp l, LampState st) { s.panel.lamp(l) = st; };
    set(Lamp::ALed1, deskWhite);
    set(Lamp::ALed3, deskWhite);
    set(Lamp::ALed5, pwlRed);
    set(Lamp::ALed14, deskWhite);
    set(Lamp::ALed4, deskWhite);
    set(Lamp::ALed2, deskWhite);
    set(Lamp::ALed6, pwlRed);
    set(Lamp::ALed12, keyWhite);
    set(Lamp::ALed7, redOn);
    set(Lamp::ALed8, greenOff);
    set(Lamp::ALed9, redOn);
    set(Lamp::ALed10, greenOff);
    set(Lamp::ALed15, redOn);
    set(Lamp::ALed16, greenOff);
    set(Lamp::ALed17, redOn);
    set(Lamp::ALed18, greenOff);
    set(Lamp::ALed11, deskWhite);
    set(Lamp::ALed13, keyWhite);
    // The positions are those of hintKeyNames, which the dump and the field list pair with these
    // texts by index.
    s.panel.hintTexts = {"wbl,nc,ic", "", "", "", ""};
    s.panel.toggleDown = {false, false, false};
    s.panel.trainArrowVisible = false;
    s.panel.rgRow = 0;
    return s;
}

DeskState refreshedBasicState() {
    DeskState s = startupState();
    // Only these four change. ALed11 and ALed14 also start with Blink true and keep it.
    for (Lamp l : {Lamp::ALed1, Lamp::ALed2, Lamp::ALed3, Lamp::ALed4}) {
        s.panel.lamp(l).Blink = false;
    }
    return s;
}

// Replaces A's whole record, so a second call discards the first instead of adding to it. a("Dp
// Wbl Nc") ticks cdp1, cwbl1 and cnc1 and clears A's other ticks.
Expect& Expect::a(std::string_view pickedUp) {
    s_.model.stationA = relays(pickedUp);
    setTicks(s_, Station::A);
    return *this;
}

Expect& Expect::b(std::string_view pickedUp) {
    s_.model.stationB = relays(pickedUp);
    setTicks(s_, Station::B);
    return *this;
}

// Both arguments are selector rows. faults(0, 4) describes a fault that is chosen but not in
// force.
Expect& Expect::faults(std::int32_t active, std::int32_t selected) {
    s_.model.activeFault = faultAtRow(active);
    s_.model.selectedFault = faultAtRow(selected);
    s_.panel.rgRow = selected;
    return *this;
}

// Leaves the selected fault and the selector row as they were.
Expect& Expect::active(std::int32_t active) {
    s_.model.activeFault = faultAtRow(active);
    return *this;
}

Expect& Expect::outlined(std::string_view names) {
    for (IndicatorState& i : s_.panel.indicators) {
        // Clearing first makes the last call count alone; an empty list removes every outline.
        i.outline(false);
    }
    for (Indicator i : indicators(names)) {
        s_.panel.indicator(i).outline(true);
    }
    return *this;
}

// FalseColor and Interval are not part of a Look and keep the base's values.
Expect& Expect::lamp(Lamp lamp, Look look) {
    LampState& l = s_.panel.lamp(lamp);
    l.Value = look.value;
    l.Blink = look.blink;
    l.TrueColor = look.colour;
    return *this;
}

Expect& Expect::lampOn(Lamp lamp, bool on) {
    s_.panel.lamp(lamp).Value = on;
    return *this;
}

Expect& Expect::hint(HintKey key, std::string_view text) {
    s_.panel.hint(key) = text;
    return *this;
}

Expect& Expect::down(ToggleKey key, bool isDown) {
    s_.panel.down(key) = isDown;
    return *this;
}

Expect& Expect::arrow(bool visible) {
    s_.panel.trainArrowVisible = visible;
    return *this;
}

// Relays, ticks, key flags, toggle keys and the train arrow carry over from the given state, and
// so does the bpoz2 hint.
DeskState kasujFrom(const DeskState& before) {
    DeskState s = before;
    s.model.activeFault = FaultKind::NoFault;
    s.model.selectedFault = FaultKind::NoFault;
    s.panel.rgRow = 0;
    for (IndicatorState& i : s.panel.indicators) {
        i.outline(false);
    }
    s.panel.hint(HintKey::Button2) = "";
    s.panel.hint(HintKey::Button5) = "";
    s.panel.hint(HintKey::bwbl1) = "wbl,nc,ic";
    s.panel.hint(HintKey::Button6) = "";
    s.panel.lamp(Lamp::ALed13).Value = false;
    return s;
}

DeskState neutralFrom(const DeskState& before) {
    // Starts from the result of kasujFrom, so its fault, outline and hint effects apply here too.
    // Toggle keys, the train arrow and the model's Wbl and Poz key flags still carry over.
    DeskState s = kasujFrom(before);
    s.panel.lamp(Lamp::ALed12).Value = false;
    s.model.stationA = relays("Dp");
    s.model.stationB = relays("Dp");
    // Has to come after both relay records are replaced, or the ticks would show the earlier
    // relays.
    ticksFollow(s);
    // The basic state lights no desk lamp; a dark lamp keeps its last colour.
    for (Lamp l : {Lamp::ALed1, Lamp::ALed2, Lamp::ALed3, Lamp::ALed4, Lamp::ALed5, Lamp::ALed6}) {
        s.panel.lamp(l).Value = false;
    }
    // ALed5 and ALed6 are left out here, so their Blink keeps the value it had before.
    for (Lamp l : {Lamp::ALed1, Lamp::ALed2, Lamp::ALed3, Lamp::ALed4}) {
        s.panel.lamp(l).Blink = false;
    }
    return s;
}

Simulator started() {
    Simulator s;
    // Runs start-up before the first step, so every script begins from the same built desk.
    s.FormCreate();
    return s;
}

void run(Simulator& sim, std::string_view script) {
    const std::string_view unknown = playDeskScript(sim, script);
    // An empty result means every step was known. The failure is not fatal, so the caller goes on
    // to its own checks.
    if (!unknown.empty()) {
        ADD_FAILURE() << "unknown step in script: " << unknown;
    }
}

// Also serves as an expected value where two scripts must end alike, such as one press against
// two. That shows the two agree, not that either result is right.
DeskState stateAfter(std::string_view script) {
    Simulator sim = started();
    run(sim, script);
    return stateOf(sim);
}

// Sets hints only; relays, ticks and lamps remain those of refreshedBasicState, and the caller
// adds what its case needs.
Expect afterPermission() {
    return Expect()
        .hint(HintKey::Button2, "nc")
        .hint(HintKey::Button5, "nc,Dp,ZP,Zwbl")
        .hint(HintKey::bpoz2, "")
        .hint(HintKey::bwbl1, "");
}

}  // namespace coretest

namespace torvane {

// names and colourName sit in an unnamed namespace inside coretest, so these printers can reach
// them only from this source file.
void PrintTo(const StationRelays& relays, std::ostream* os) { *os << '{' << coretest::names(relays) << '}'; }

void PrintTo(const BlockModel& model, std::ostream* os) {
    *os << "A{" << coretest::names(model.stationA) << "} B{" << coretest::names(model.stationB) << "} activeFault "
        << faultRow(model.activeFault) << " selectedFault " << faultRow(model.selectedFault)
        << (model.wblKeyA ? " wblKeyA" : "") << (model.wblKeyB ? " wblKeyB" : "") << (model.pozKeyA ? " pozKeyA" : "")
        << (model.pozKeyB ? " pozKeyB" : "");
}

// Uses the same form as a lamp in dumpPanel, for example {on,blink,white,silver,500}; change both
// together to keep them alike.
void PrintTo(const LampState& l, std::ostream* os) {
    *os << '{' << (l.Value ? "on" : "off") << ',' << (l.Blink ? "blink" : "steady") << ','
        << coretest::colourName(l.TrueColor) << ',' << coretest::colourName(l.FalseColor) << ',' << l.Interval << '}';
}

void PrintTo(const PanelState& panel, std::ostream* os) { *os << '\n' << coretest::dumpPanel(panel); }

}  // namespace torvane

#pragma once

// Shared by the core tests: the whole observable state of the desk as one value, a readable dump and
// field-by-field diff of it, a builder for expected states, and a tiny script language for key presses.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "actions/simulator.h"

namespace torvane {
// gtest finds these by argument-dependent lookup, so failures show names instead of byte dumps.
void PrintTo(const StationRelays& relays, std::ostream* os);
void PrintTo(const BlockModel& model, std::ostream* os);
void PrintTo(const LampState& lamp, std::ostream* os);
void PrintTo(const PanelState& panel, std::ostream* os);
inline void PrintTo(FaultKind fault, std::ostream* os) { *os << "fault " << faultRow(fault); }
}  // namespace torvane

namespace coretest {

using namespace torvane;

// Everything a user or a handler can observe: the relay model and the panel data.
struct DeskState {
    BlockModel model;
    PanelState panel;
    friend bool operator==(const DeskState&, const DeskState&) = default;
};

DeskState stateOf(const Simulator& sim);
void PrintTo(const DeskState& state, std::ostream* os);
std::string dump(const DeskState& state);
std::string dumpModel(const BlockModel& model);
std::string dumpPanel(const PanelState& panel);

// Every observable field as a flat list with stable names ("A.Wbl", "cnc1.colour", "ALed2.Blink",
// "hint.bwbl1", ...), so that tests can diff two states and say which fields an event may touch.
const std::vector<std::string>& fieldNames();
void fieldValues(const DeskState& state, std::vector<std::int64_t>& out);
std::string showField(std::size_t field, std::int64_t value);

// Passes when the states are equal; otherwise lists each differing field, then dumps the actual state.
::testing::AssertionResult sameState(const DeskState& actual, const DeskState& expected);

// "Op Dp Pwl": exactly these fields of the record picked up. An unknown name fails the test.
StationRelays relays(std::string_view pickedUp);

// Indicator names ("cpoz2 cdp2") to enum values.
std::vector<Indicator> indicators(std::string_view names);

// How a lamp looks: Value, Blink and TrueColor together.
struct Look {
    bool value;
    bool blink;
    Rgb colour;
};
inline constexpr Look darkWhite{false, false, white};  // off, last lit white (or never lit)
inline constexpr Look darkRed{false, false, red};      // off, last lit red
inline constexpr Look steadyWhite{true, false, white};
inline constexpr Look blinkingWhite{true, true, white};
inline constexpr Look steadyRed{true, false, red};
inline constexpr Look blinkingRed{true, true, red};

// The state right after start-up, written out by hand from the window's design.
DeskState startupState();
// Start-up state as the first lamp refresh leaves it with the relays still basic: the dark desk lamps'
// Blink is recomputed to false.
DeskState refreshedBasicState();

// Builds an expected state from a base, in the words of the tables.
class Expect {
public:
    explicit Expect(const DeskState& base = refreshedBasicState()) : s_(base) {}

    // Exactly these relays of the station picked up; the station's ticks follow, as after a refresh.
    Expect& a(std::string_view pickedUp);
    Expect& b(std::string_view pickedUp);
    Expect& faults(std::int32_t active, std::int32_t selected);  // selected also moves "rg" to that row
    Expect& active(std::int32_t active);
    // Exactly these indicators red, every other indicator normalColour.
    Expect& outlined(std::string_view names);
    Expect& lamp(Lamp lamp, Look look);
    Expect& lampOn(Lamp lamp, bool on);  // a directly switched lamp: Value only
    Expect& hint(HintKey key, std::string_view text);
    Expect& down(ToggleKey key, bool isDown);
    Expect& arrow(bool visible);

    DeskState& state() { return s_; }
    operator const DeskState&() const { return s_; }

private:
    DeskState s_;
};

// Copies the station's relays into its indicators' ticks the way the panel shows them.
void ticksFollow(DeskState& state);

// What "Kasuj usterki" and "St. neutralny" leave, given the state before them: their documented
// effects and nothing else.
DeskState kasujFrom(const DeskState& before);
DeskState neutralFrom(const DeskState& before);

// The hint a fault at Wbl, Nc or Ic leaves on "Poz " at B.
inline constexpr const char* pozHint = "poz, dp,lzs,op";

// The hints the permission leaves; the oWbl keys at A and B do not clear them.
Expect afterPermission();

// A started simulator: the window has been built.
Simulator started();

// Space-separated key presses and commands:
//   WblA WblB PozA PozB oWblA oWblB    the desk keys
//   A C ZPG                            user clicks on the toggle keys "A", "C", "ZPG C"
//   dPoA dKoC KoC KoB                  the push keys ("Ko B" is disabled)
//   rg0 .. rg9, rg-                    pick a row of the fault selector (rg-: none)
//   kasuj neutral create               "Kasuj usterki", "St. neutralny", start-up
void run(Simulator& sim, std::string_view script);

// The state a started simulator reaches through the script.
DeskState stateAfter(std::string_view script);

}  // namespace coretest

#define EXPECT_STATE(sim, expected) EXPECT_TRUE(::coretest::sameState(::coretest::stateOf(sim), (expected)))
#define ASSERT_STATE(sim, expected) ASSERT_TRUE(::coretest::sameState(::coretest::stateOf(sim), (expected)))

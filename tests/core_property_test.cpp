// Seeded random key sequences over every user event: invariants that hold between any two events,
// and for each event the set of fields it may change.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core_support.h"
#include "panel/panel_operations.h"

namespace {

using namespace coretest;

// Drives a simulator with repeatable pseudo-random events and checks its whole state after each
// one. EventStream picks the event, Runner passes it to the simulator, and the state copied before
// and after is flattened into a value list. A mask built from ownership() rejects changes to
// fields the event does not own; checkEvent then judges the step and checkBetweenEvents the state
// it left. The order of the enumerators ties together the names, the ownership lists, the masks
// and the counters. A second test replays the same seeds to count how often interesting states are
// reached.
enum class Event {
    WblA,
    WblB,
    PozA,
    PozB,
    oWblA,
    oWblB,
    KeyA,
    dPoA,
    KeyC,
    ZpgC,
    dKoC,
    KoC,
    KoB,
    PickRow,
    RgClick,
    Kasuj,
    Kasust,
    Neutral,
};
// Neutral has to stay the last enumerator, since the count, now 18, is derived from it and sizes
// the tables and the random draw. An event added after it would be neither drawn nor checked.
constexpr int eventCount = static_cast<int>(Event::Neutral) + 1;
// Indexed by the enumerator's value, so the order must match Event. A missing name would still
// compile and leave an empty entry at the end.
constexpr std::array<std::string_view, eventCount> eventNames{
    "WblA", "WblB", "PozA", "PozB", "oWblA", "oWblB",   "A",     "dPoA",   "C",
    "ZPG",  "dKoC", "KoC",  "KoB",  "rg",    "rgClick", "kasuj", "kasust", "neutral",
};

// Fields each event may change. "ticks" stands for every indicator's tick, "ticksB" for station B's,
// "desk" for Value, Blink and TrueColor of the six desk lamps, "outlines" for the 20 markable colours.
std::vector<std::vector<std::string_view>> ownership() {
    // Lists start empty, and an empty list means the event may change nothing, as with KoB. When
    // an event starts to change another field, that field has to be added to its list or the
    // random test fails.
    std::vector<std::vector<std::string_view>> own(eventCount);
    auto set = [&](Event e, std::vector<std::string_view> fields) { own[static_cast<int>(e)] = std::move(fields); };
    set(Event::WblA, {"activeFault", "A.Wbl", "A.Nc", "B.Ic", "cwbl1.colour", "cnc1.colour", "cic2.colour", "ticks",
                      "desk", "hint.bpoz2"});
    set(Event::WblB, {"B.Wbl", "B.Nc", "A.Ic", "ticks", "desk"});
    set(Event::PozA, {"A.Poz", "A.Dp", "A.Lzs", "B.Pwl", "B.Op", "B.Nc", "A.Ic", "B.Wbl", "ticks", "desk"});
    set(Event::PozB,
        {"activeFault", "B.Poz", "B.Dp",         "B.Lzs",        "A.Pwl",        "A.Op",         "A.Nc",
         "A.Wbl",       "B.Ic",  "cpoz2.colour", "cdp2.colour",  "clzs2.colour", "cpwl1.colour", "cop1.colour",
         "ticks",       "desk",  "hint.Button2", "hint.Button5", "hint.bpoz2",   "hint.bwbl1"});
    set(Event::oWblA, {"activeFault", "A.Wbl", "A.Nc", "B.Ic", "A.Op", "A.Zwbl", "A.Lzs", "B.Pwl", "B.Nc", "A.Ic",
                       "B.Zp", "A.Dp", "cnc1.colour", "ticks", "desk"});
    set(Event::oWblB,
        {"activeFault", "B.Wbl", "B.Nc", "A.Ic", "B.Op", "B.Zwbl", "B.Lzs", "A.Pwl", "A.Nc", "B.Ic", "A.Zp", "B.Dp",
         "czwbl2.colour", "cnc2.colour", "czp1.colour", "cdp2.colour", "ticks", "desk", "hint.bwbl1"});
    set(Event::KeyA, {"down.sema", "ALed7.Value", "ALed8.Value", "stp.visible", "A.Pwl", "A.exitSignal",
                      "A.exitSignalRepeat", "B.Pwy", "B.Lzs", "ticks", "desk", "hint.Button2", "hint.Button5"});
    set(Event::dPoA, {"A.Pwl", "A.exitSignal", "A.exitSignalRepeat", "B.Pwy", "B.Lzs", "ticks", "desk", "hint.Button2",
                      "hint.Button5"});
    set(Event::KeyC, {"down.semc", "ALed9.Value", "ALed10.Value"});
    set(Event::ZpgC, {"down.eonc", "down.semc", "B.W", "B.Z", "ALed9.Value", "ALed10.Value", "ALed13.Value",
                      "hint.Button6", "ticksB"});
    set(Event::dKoC, {"B.dKo", "ALed12.Value", "ticksB"});
    set(Event::KoC, {"activeFault",   "B.Zwbl",       "B.Nc",        "B.W",         "B.Z",         "B.dKo",
                     "A.Ic",          "A.Zp",         "A.Op",        "A.Nc",        "B.Ic",        "B.Dp",
                     "czwbl2.colour", "cnc2.colour",  "cic1.colour", "czp1.colour", "cop1.colour", "cdp2.colour",
                     "ALed12.Value",  "ALed13.Value", "ticks",       "desk",        "hint.bwbl1"});
    set(Event::KoB, {});
    set(Event::PickRow, {"selectedFault", "rg.row"});
    set(Event::RgClick, {"selectedFault"});
    const std::vector<std::string_view> kasuj{"activeFault", "selectedFault", "rg.row",
                                              "outlines",    "hint.Button2",  "hint.Button5",
                                              "hint.bwbl1",  "hint.Button6",  "ALed13.Value"};
    set(Event::Kasuj, kasuj);
    set(Event::Kasust, kasuj);
    // Neutral may change whatever Kasuj may, plus ALed12, the relays of both stations, the ticks
    // and the desk lamps. A field added to the shared list is therefore allowed for Kasuj, Kasust
    // and Neutral alike.
    std::vector<std::string_view> neutral = kasuj;
    for (std::string_view f : {"ALed12.Value", "A.", "B.", "ticks", "desk"}) {
        neutral.push_back(f);
    }
    set(Event::Neutral, neutral);
    return own;
}

// Takes the bare indicator name without a field suffix. The eight names listed may not carry the
// fault colour; checkBetweenEvents relies on this as well as the "outlines" pattern.
bool markable(std::string_view indicator) {
    for (std::string_view never : {"cw1", "cz1", "cdkob", "cpwy1", "cw2", "cz2", "cdko2", "cpwy2"}) {
        if (indicator == never) {
            return false;
        }
    }
    return true;
}

// Splits the field at its first dot and keeps the dot in the tail: "cdp2.colour" gives "cdp2" and
// ".colour". A name without a dot, such as "activeFault", gives an empty tail, so it can match by
// the exact comparison at the end but not by a group pattern.
bool covers(std::string_view pattern, std::string_view field) {
    const std::size_t dot = field.find('.');
    const std::string_view head = field.substr(0, dot);
    const std::string_view tail = dot == std::string_view::npos ? "" : field.substr(dot);
    if (pattern == "ticks") {
        return tail == ".tick";
    }
    if (pattern == "ticksB") {
        // Station B's indicators are recognised by a final 2, so "cdko2.tick" matches and
        // "cdkob.tick" does not. Reading the last character requires some text before the dot.
        return tail == ".tick" && head.back() == '2';
    }
    if (pattern == "outlines") {
        return tail == ".colour" && markable(head);
    }
    if (pattern == "desk") {
        for (std::string_view lamp : {"ALed1", "ALed2", "ALed3", "ALed4", "ALed5", "ALed6"}) {
            // The whole head is compared, because a prefix test for ALed1 would also let in ALed10
            // to ALed18.
            if (head == lamp) {
                return tail == ".Value" || tail == ".Blink" || tail == ".TrueColor";
            }
        }
        return false;
    }
    if (pattern == "A." || pattern == "B.") {
        // The dot is part of the prefix: "A.Pwl" matches "A.", while "ALed7.Value" begins with
        // "AL" and does not.
        return field.substr(0, 2) == pattern;
    }
    return pattern == field;
}

// Per event, a mask over the flat field list.
std::vector<std::vector<bool>> ownershipMasks() {
    const auto own = ownership();
    const auto& names = fieldNames();
    // The mask positions follow fieldNames(), the same order in which the test reads the values
    // from fieldValues(). A pattern that matches no name sets no bit, so a misspelt one shows up
    // only when the field it was meant for changes.
    std::vector<std::vector<bool>> masks(eventCount, std::vector<bool>(names.size(), false));
    for (int e = 0; e < eventCount; ++e) {
        for (std::size_t f = 0; f < names.size(); ++f) {
            for (std::string_view p : own[static_cast<std::size_t>(e)]) {
                if (covers(p, names[f])) {
                    masks[static_cast<std::size_t>(e)][f] = true;
                }
            }
        }
    }
    return masks;
}

// Sequences that the block is built for, so that random runs reach deep states often.
const std::vector<std::vector<Event>> plays{
    {Event::WblA, Event::PozB, Event::KeyA, Event::KeyA, Event::KeyC, Event::ZpgC, Event::ZpgC, Event::dKoC,
     Event::KoC},
    {Event::WblA, Event::PozB, Event::dPoA, Event::KeyC, Event::ZpgC, Event::ZpgC, Event::KoC},
    {Event::WblA, Event::PozB, Event::oWblA, Event::oWblB},
    {Event::WblB, Event::PozA, Event::oWblB, Event::oWblA},
};

// A seeded stream of events: mostly the next step of one of the plays, sometimes any event at all.
class EventStream {
public:
    // rng_ must be declared before play_, because members are initialised in declaration order and
    // play_ takes the first draw. The standard fixes the output of mt19937, and plain remainders
    // are used instead of a library distribution, whose results may differ between
    // implementations.
    explicit EventStream(std::uint32_t seed) : rng_(seed), play_(rng_() % plays.size()) {}

    Event next(int& row) {
        Event e;
        // Six draws in ten take the next step of the current play. The other four pick any event
        // and leave step_ alone, so a play resumes where it was interrupted; a play of four steps
        // takes about seven events on average. A finished play is followed by a random one,
        // possibly the same again.
        if (rng_() % 10 < 6) {
            if (step_ == plays[play_].size()) {
                play_ = rng_() % plays.size();
                step_ = 0;
            }
            e = plays[play_][step_++];
        } else {
            e = static_cast<Event>(rng_() % eventCount);
        }
        // The remainder 0 to 10 becomes a row from -1 to 9, where -1 means no row. It is drawn for
        // every event, used or not. Changing the number or order of draws gives a seed another
        // sequence, so a seed noted from an earlier failure would no longer reproduce it.
        row = static_cast<int>(rng_() % 11) - 1;
        return e;
    }

private:
    std::mt19937 rng_;
    std::size_t play_;
    std::size_t step_ = 0;
};

struct Runner {
    Simulator sim = started();
    bool lampsRefreshed = false;  // desk lamps have been through pul at least once
    // Set by the test loop and not by apply(), after the checks have run, so that the check
    // compares against earlier events.
    bool arrowShown = false;

    void apply(Event e, int row) {
        switch (e) {
            case Event::WblA: sim.bwbl1Click(); break;
            case Event::WblB: sim.bwbl2Click(); break;
            case Event::PozA: sim.bpoz1Click(); break;
            case Event::PozB: sim.bpoz2Click(); break;
            case Event::oWblA: sim.Button2Click(); break;
            case Event::oWblB: sim.Button5Click(); break;
            case Event::KeyA: sim.clickToggle(ToggleKey::sema); break;
            case Event::dPoA: sim.Button4Click(); break;
            case Event::KeyC: sim.clickToggle(ToggleKey::semc); break;
            case Event::ZpgC: sim.clickToggle(ToggleKey::eonc); break;
            case Event::dKoC: sim.Button7Click(); break;
            case Event::KoC: sim.Button6Click(); break;
            case Event::KoB: sim.Button1Click(); break;
            case Event::PickRow: sim.selectRow(row); break;
            case Event::RgClick: sim.rgClick(); break;
            case Event::Kasuj: sim.SpeedButton2Click(); break;
            case Event::Kasust: sim.kasust(); break;
            case Event::Neutral: sim.Stneutralny1Click(); break;
        }
        // PozA, PozB, dPoA and KoC may also change the desk lamps but are left out: their guards
        // can turn them into no action on the lamps, so they do not prove a refresh. Once set, the
        // flag stays set for the rest of the run.
        switch (e) {
            case Event::WblA:
            case Event::WblB:
            case Event::oWblA:
            case Event::oWblB:
            case Event::KeyA:
            case Event::Neutral: lampsRefreshed = true; break;
            default: break;
        }
    }
};

// Invariants that hold between any two events.
void checkBetweenEvents(const Runner& r) {
    const BlockModel& m = r.sim.model();
    const PanelState& p = r.sim.panel();
    // Flags no operation ever sets.
    EXPECT_FALSE(m.stationA.spareRelay || m.stationB.spareRelay);
    EXPECT_FALSE(m.stationA.dKo || m.stationA.Pwy || m.stationA.W || m.stationA.Z);
    EXPECT_FALSE(m.stationB.exitSignal || m.stationB.exitSignalRepeat);
    // Key flags are true only while their own action runs.
    EXPECT_FALSE(m.wblKeyA || m.wblKeyB || m.pozKeyA || m.pozKeyB);
    EXPECT_FALSE(m.stationA.oWblKey || m.stationB.oWblKey);
    EXPECT_TRUE(faultRow(m.activeFault) >= 0 && faultRow(m.activeFault) <= 9) << faultRow(m.activeFault);
    EXPECT_TRUE(faultRow(m.selectedFault) >= 0 && faultRow(m.selectedFault) <= 9) << faultRow(m.selectedFault);

    // Every action that changes relays refreshes the ticks of the station it changed.
    DeskState ticks = stateOf(r.sim);
    // The ticks are worked out again on a copy. The other indicator fields are equal by
    // construction, so a difference can come only from a tick.
    ticksFollow(ticks);
    EXPECT_EQ(ticks.panel.indicators, p.indicators) << "ticks out of step with the relays";

    // The desk lamps show the relays as of the last action, and every relay change comes with a refresh.
    PanelState relit = p;
    pulBoth(relit, m);
    for (Lamp l : {Lamp::ALed1, Lamp::ALed2, Lamp::ALed3, Lamp::ALed4, Lamp::ALed5, Lamp::ALed6}) {
        EXPECT_EQ(relit.lamp(l).Value, p.lamp(l).Value) << lampNames[static_cast<std::size_t>(l)];
        // Before the first refresh, Blink and TrueColor still hold their startup settings, which
        // need not be what pul writes. Until then just the lit state is compared.
        if (r.lampsRefreshed) {
            EXPECT_EQ(relit.lamp(l), p.lamp(l)) << lampNames[static_cast<std::size_t>(l)];
        }
    }

    // Lamps nobody switches, and the settings nobody but pul changes.
    const PanelState startup = startupState().panel;
    for (std::size_t i = 0; i < lampCount; ++i) {
        const LampState& now = p.lamps[i];
        const LampState& then = startup.lamps[i];
        EXPECT_EQ(now.FalseColor, then.FalseColor) << lampNames[i];
        EXPECT_EQ(now.Interval, then.Interval) << lampNames[i];
        // Blink and TrueColor may change on ALed1 to ALed4 alone. This is stricter than the "desk"
        // pattern, which also admits them for ALed5 and ALed6, and it relies on the higher lamps
        // following ALed7 in the enum.
        if (i >= static_cast<std::size_t>(Lamp::ALed7) || i == static_cast<std::size_t>(Lamp::ALed5) ||
            i == static_cast<std::size_t>(Lamp::ALed6)) {
            EXPECT_EQ(now.Blink, then.Blink) << lampNames[i];
            EXPECT_EQ(now.TrueColor, then.TrueColor) << lampNames[i];
        }
    }
    for (Lamp l : {Lamp::ALed11, Lamp::ALed14, Lamp::ALed15, Lamp::ALed16, Lamp::ALed17, Lamp::ALed18}) {
        EXPECT_EQ(p.lamp(l), startup.lamp(l)) << lampNames[static_cast<std::size_t>(l)];
    }
    // Signal C's lamps always match its key.
    EXPECT_EQ(p.lamp(Lamp::ALed10).Value, p.down(ToggleKey::semc));
    EXPECT_EQ(p.lamp(Lamp::ALed9).Value, !p.down(ToggleKey::semc));
    // Signal A shows exactly one of its lamps.
    EXPECT_NE(p.lamp(Lamp::ALed7).Value, p.lamp(Lamp::ALed8).Value);

    for (std::size_t i = 0; i < indicatorCount; ++i) {
        const Rgb c = p.indicators[i].color;
        EXPECT_TRUE(c == normalColour || (c == faultColour && markable(indicatorNames[i]))) << indicatorNames[i];
        EXPECT_EQ(p.indicators[i].marked, c == faultColour) << indicatorNames[i];  // the view reads "marked"
    }
    EXPECT_FALSE(p.indicator(Indicator::cw1).checked || p.indicator(Indicator::cz1).checked ||
                 p.indicator(Indicator::cdkob).checked || p.indicator(Indicator::cpwy1).checked);
    if (r.arrowShown) {
        EXPECT_TRUE(p.trainArrowVisible) << "nothing hides the train arrow";
    }
}

// What a single event did, beyond staying inside its own fields.
void checkEvent(Event e, const DeskState& before, const DeskState& after) {
    // Guards are judged by the relays before the event, since the event itself may change them.
    const BlockModel& m = before.model;
    switch (e) {
        case Event::Kasuj:
        case Event::Kasust: EXPECT_TRUE(sameState(after, kasujFrom(before))); break;
        case Event::Neutral: EXPECT_TRUE(sameState(after, neutralFrom(before))); break;
        case Event::KoC:
            if (!m.stationB.W || !m.stationB.Z) {
                EXPECT_TRUE(sameState(after, before)) << "Ko C without W and Z";
            }
            break;
        case Event::dPoA:
            if (!m.stationA.Pwl) {
                EXPECT_TRUE(sameState(after, before)) << "dPoA with Pwl released";
            }
            break;
        case Event::dKoC:
            if (m.stationB.Dp) {
                EXPECT_TRUE(sameState(after, before)) << "dKoC with B's Dp up";
            }
            break;
        case Event::PozA:
            if (!m.stationA.Ic) {
                EXPECT_TRUE(sameState(after, before)) << "Poz at A with A's Ic released";
            }
            break;
        case Event::PozB:
            if (!m.stationB.Ic) {
                DeskState expected = before;
                // Taking activeFault from the result leaves it out of this comparison. The check
                // at the end of this function still limits which value it may take.
                expected.model.activeFault = after.model.activeFault;  // armed before the guard
                EXPECT_TRUE(sameState(after, expected)) << "Poz at B with B's Ic released";
            }
            break;
        case Event::KeyA:
        case Event::KeyC:
        case Event::ZpgC: {
            const ToggleKey key = e == Event::KeyA   ? ToggleKey::sema
                                  : e == Event::KeyC ? ToggleKey::semc
                                                     : ToggleKey::eonc;
            EXPECT_NE(after.panel.down(key), before.panel.down(key)) << "a click flips its key";
            break;
        }
        default: break;
    }
    // Only the arming sets and the commands choose what is in force.
    const FaultKind active = after.model.activeFault;
    if (active != before.model.activeFault) {
        // The choice is read from before the event, because a reset can clear it in the same step.
        // With row 5 chosen and no fault active, an arming event may make row 5's fault active,
        // but no other.
        const bool fromChoice = active == before.model.selectedFault;
        const bool cleared = active == FaultKind::NoFault;
        EXPECT_TRUE(fromChoice || cleared) << "activeFault became " << faultRow(active);
    }
}

TEST(RandomSequencesTest, InvariantsAndOwnershipHoldForEveryEvent) {
    const auto masks = ownershipMasks();
    const auto& names = fieldNames();
    std::vector<std::int64_t> beforeValues;
    std::vector<std::int64_t> afterValues;
    std::array<int, eventCount> seen{};

    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        EventStream events(seed);
        Runner r;
        std::string trail;
        for (int n = 0; n < 200; ++n) {
            int row = 0;
            const Event e = events.next(row);
            trail += ' ';
            trail += eventNames[static_cast<std::size_t>(e)];
            if (e == Event::PickRow) {
                // Gives "rg-" for no row and "rg5" for row 5.
                trail += row < 0 ? "-" : std::to_string(row);
            }
            ++seen[static_cast<std::size_t>(e)];

            const DeskState before = stateOf(r.sim);
            r.apply(e, row);
            const DeskState after = stateOf(r.sim);

            fieldValues(before, beforeValues);
            fieldValues(after, afterValues);
            const auto& mask = masks[static_cast<std::size_t>(e)];
            for (std::size_t f = 0; f < names.size(); ++f) {
                // These failures are not fatal, so one event reports every field it changed
                // outside its mask before the run stops.
                if (!mask[f] && beforeValues[f] != afterValues[f]) {
                    ADD_FAILURE() << eventNames[static_cast<std::size_t>(e)] << " changed " << names[f] << " from "
                                  << showField(f, beforeValues[f]) << " to " << showField(f, afterValues[f]);
                }
            }
            checkEvent(e, before, after);
            checkBetweenEvents(r);
            r.arrowShown = r.arrowShown || after.panel.trainArrowVisible;
            // Stops at the first bad event, so later events do not add failures that merely follow
            // from it. The seed and trail identify the run.
            if (HasFailure()) {
                FAIL() << "seed " << seed << ", after:" << trail << "\nbefore the last event:\n"
                       << dump(before) << "after it:\n"
                       << dump(after);
            }
        }
        // "St. neutralny" always brings back the basic state, whatever the sequence left.
        const DeskState before = stateOf(r.sim);
        r.sim.Stneutralny1Click();
        ASSERT_TRUE(sameState(stateOf(r.sim), neutralFrom(before))) << "seed " << seed << ":" << trail;
    }
    for (int e = 0; e < eventCount; ++e) {
        // About 40,000 of the 100,000 events are drawn evenly from 18 kinds, roughly 2,200 each.
        // This leaves a wide margin even for kinds that occur in no play, such as KoB.
        EXPECT_GT(seen[static_cast<std::size_t>(e)], 1000) << eventNames[static_cast<std::size_t>(e)];
    }
}

// The random runs must reach the states the tables describe, or they prove little.
TEST(RandomSequencesTest, RunsReachDeepStates) {
    int returns = 0;
    int closedRuns = 0;
    int faultsShown = 0;
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        EventStream events(seed);
        Runner r;
        for (int n = 0; n < 200; ++n) {
            int row = 0;
            const Event e = events.next(row);
            // This has to be a copy, as apply() changes the simulator's model.
            const BlockModel before = r.sim.model();
            r.apply(e, row);
            const BlockModel& after = r.sim.model();
            // Other events fall to station B here, which does no harm because the next condition
            // admits just the two oWbl events.
            const StationRelays& own = e == Event::oWblA ? before.stationA : before.stationB;
            if ((e == Event::oWblA || e == Event::oWblB) && !own.Op && own.Ic && own.Lzs) {
                ++returns;
            }
            // Requiring B's W to drop leaves out a KoC that its guard refused.
            if (e == Event::KoC && before.stationB.W && !after.stationB.W) {
                ++closedRuns;
            }
            for (const IndicatorState& i : r.sim.panel().indicators) {
                // Counts coloured indicators after each event, not separate faults: one outline
                // that stays for ten events adds ten.
                faultsShown += i.color == faultColour ? 1 : 0;
            }
        }
    }
    EXPECT_GT(returns, 50);
    EXPECT_GT(closedRuns, 50);
    EXPECT_GT(faultsShown, 1000);
}

}  // namespace

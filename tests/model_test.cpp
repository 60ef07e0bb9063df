// The relay model on its own: the record, the basic state, fault arming and the nine equations,
// evaluated through the station bindings the actions use.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <utility>

#include "core_support.h"
#include "model/block_model.h"
#include "model/circuits.h"
#include "model/compiled_circuits.h"
#include "model/relay_field.h"
#include "model/station_bindings.h"

namespace {

using namespace torvane;
using coretest::relays;

// Gives the state resetRelays leaves: both Dp up and the other seventeen flags of each station
// down. Tests that start from a plain BlockModel instead put up the relays they need themselves.
BlockModel basicModel() {
    BlockModel m;
    resetRelays(m);
    return m;
}

// Every relay flag, key flag and the fault in force at random.
BlockModel randomModel(std::mt19937& rng) {
    BlockModel m;
    for (StationRelays* r : {&m.stationA, &m.stationB}) {
        // One draw serves a whole station: bit i becomes flag i, and 18 flags fit in 32 bits. The
        // number and order of draws decide which models a seed yields, so an extra draw here
        // changes every later model in the tests that use it.
        const std::uint32_t bits = rng();
        for (std::size_t i = 0; i < relayFieldCount; ++i) {
            relayRef(*r, static_cast<RelayField>(i)) = ((bits >> i) & 1u) != 0;
        }
    }
    m.wblKeyA = (rng() & 1u) != 0;
    m.wblKeyB = (rng() & 1u) != 0;
    m.pozKeyA = (rng() & 1u) != 0;
    m.pozKeyB = (rng() & 1u) != 0;
    // The remainder is 0 to 9, so "Bez usterki" comes up as well as the nine faults. The selected
    // fault is not randomised.
    m.activeFault = faultAtRow(static_cast<int>(rng() % 10));
    return m;
}

// Names all eighteen flags, in storage order. A flag left out here would start down, and the reset
// tests could not tell whether the reset drops it.
StationRelays allPickedUp() {
    return relays("oWblKey spareRelay dKo exitSignal Pwy exitSignalRepeat Op Dp Poz Wbl Zwbl Nc Ic Pwl Zp Lzs W Z");
}

// --- record, basic state, arming ----------------------------------------------------------------

TEST(FaultKindTest, RowsAreTheSelectorRowsInOrder) {
    // The comparison is exact, so the blank after "Nc" and the capitals of "ZP" count.
    const char* expected[] = {"Bez usterki", "Wbl", "Nc ", "Ic", "Poz", "Dp", "Pwl i Lzs", "Op", "Zwbl", "ZP"};
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same row.
    ASSERT_EQ(faultRowTexts.size(), std::size(expected));
    for (std::size_t i = 0; i < faultRowTexts.size(); ++i) {
        EXPECT_EQ(faultRowTexts[i], expected[i]) << "row " << i;
    }
    // The enumerators' values are the row numbers. The tables below write faults as bare rows and
    // depend on this, for example 5 for DpFault.
    EXPECT_EQ(static_cast<int>(FaultKind::NoFault), 0);
    EXPECT_EQ(static_cast<int>(FaultKind::DpFault), 5);
    EXPECT_EQ(static_cast<int>(FaultKind::ZpFault), 9);
}

TEST(StationRelaysTest, EighteenFlagsInStorageOrder) {
    // Eighteen flags in 18 bytes leave no room for padding, so the offsets below must run from 0
    // to 17 without a gap.
    static_assert(sizeof(StationRelays) == 18);
    const std::size_t offsets[] = {
        offsetof(StationRelays, oWblKey), offsetof(StationRelays, spareRelay),
        offsetof(StationRelays, dKo),     offsetof(StationRelays, exitSignal),
        offsetof(StationRelays, Pwy),     offsetof(StationRelays, exitSignalRepeat),
        offsetof(StationRelays, Op),      offsetof(StationRelays, Dp),
        offsetof(StationRelays, Poz),     offsetof(StationRelays, Wbl),
        offsetof(StationRelays, Zwbl),    offsetof(StationRelays, Nc),
        offsetof(StationRelays, Ic),      offsetof(StationRelays, Pwl),
        offsetof(StationRelays, Zp),      offsetof(StationRelays, Lzs),
        offsetof(StationRelays, W),       offsetof(StationRelays, Z),
    };
    for (std::size_t i = 0; i < std::size(offsets); ++i) {
        EXPECT_EQ(offsets[i], i);
    }
}

// Station A starts with Dp down and B with Dp up, so the reset has to pick one up and leave the
// other up while it drops everything else.
TEST(ResetRelaysTest, LeavesOnlyBothDpPickedUpAndTouchesNothingElse) {
    BlockModel m;
    m.stationA = allPickedUp();
    m.stationB = allPickedUp();
    m.stationA.Dp = false;
    // The two faults differ, so copying one over the other would show.
    m.activeFault = FaultKind::PwlLzsFault;
    m.selectedFault = FaultKind::IcFault;
    m.wblKeyA = m.wblKeyB = m.pozKeyA = m.pozKeyB = true;

    resetRelays(m);

    EXPECT_EQ(m.stationA, relays("Dp"));
    EXPECT_EQ(m.stationB, relays("Dp"));
    EXPECT_EQ(m.activeFault, FaultKind::PwlLzsFault);
    EXPECT_EQ(m.selectedFault, FaultKind::IcFault);
    EXPECT_TRUE(m.wblKeyA && m.wblKeyB && m.pozKeyA && m.pozKeyB);
}

// Unlike resetRelays, which leaves both faults alone, this also removes the fault in force. The
// choice survives, so a later armFault whose set contains it can put it in force again.
TEST(StzasadniczyTest, ClearsTheFaultInForceButKeepsTheChoice) {
    BlockModel m;
    m.stationB = allPickedUp();
    m.activeFault = FaultKind::DpFault;
    m.selectedFault = FaultKind::DpFault;
    m.pozKeyB = true;

    stzasadniczy(m);

    EXPECT_EQ(m.activeFault, FaultKind::NoFault);
    EXPECT_EQ(m.selectedFault, FaultKind::DpFault);
    EXPECT_TRUE(m.pozKeyB);
    EXPECT_EQ(m.stationA, relays("Dp"));
    EXPECT_EQ(m.stationB, relays("Dp"));
}

// Faults are given as selector rows. The text in "set" is only printed on failure and has to be
// kept in step with "allowed" by hand.
struct ArmCase {
    const char* set = nullptr;
    FaultSet allowed{};
    std::int32_t selected = 0;
    std::int32_t activeBefore = 0;
    std::int32_t activeAfter = 0;
};

// If the selected fault is in the key's set it becomes the fault in force, otherwise the earlier
// one stays. With {8,9,5} and 7 in force, selecting 9 gives 9, but selecting 0 leaves 7 because 0
// is not in that set.
TEST(ArmFaultTest, CopiesTheChoiceOnlyWhenTheKeysCircuitsUseIt) {
    using enum FaultKind;
    const ArmCase cases[] = {
        {"{1,2,3,0}", {WblFault, NcFault, IcFault, NoFault}, 7, 5, 5},  // not in the set: the fault armed earlier stays
        {"{1,2,3,0}", {WblFault, NcFault, IcFault, NoFault}, 0, 5, 0},  // 0 in the set removes it
        {"{1,2,3,0}", {WblFault, NcFault, IcFault, NoFault}, 2, 0, 2},
        {"{8,9,5}", {ZwblFault, ZpFault, DpFault}, 0, 7, 7},  // no 0 in the set: "Bez usterki" removes nothing
        {"{8,9,5}", {ZwblFault, ZpFault, DpFault}, 9, 7, 9},
        {"{2}", {NcFault}, 2, 9, 2},
        {"{2}", {NcFault}, 3, 9, 9},
        {"{8,2,9,7,3,5}", {ZwblFault, NcFault, ZpFault, OpFault, IcFault, DpFault}, 1, 4, 4},
        {"{4,5,6,7,0}", {PozFault, DpFault, PwlLzsFault, OpFault, NoFault}, 8, 6, 6},
    };
    for (const ArmCase& c : cases) {
        BlockModel m = basicModel();
        m.selectedFault = faultAtRow(c.selected);
        m.activeFault = faultAtRow(c.activeBefore);
        // Copied after both faults are set and before arming. Once activeFault is put back, the
        // whole model must equal this copy, which catches a change to any other field.
        const BlockModel before = m;
        armFault(m, c.allowed);
        EXPECT_EQ(m.activeFault, faultAtRow(c.activeAfter)) << "set " << c.set << ", selected " << c.selected;
        m.activeFault = before.activeFault;
        EXPECT_EQ(m, before) << "armFault changed more than activeFault";
    }
}

// --- equations through the station bindings -----------------------------------------------------

struct WblNcIcCase {
    // The row of the fault in force. "wbl" and "nc" are station A's relays after the three steps,
    // while "farIc" is station B's.
    std::int32_t fault;
    bool wbl, nc, farIc;
};

// Wbl at A in the basic state, evaluated step by step as the Wbl action does.
TEST(EquationsTest, WblThenNcThenFarIcUnderEachFault) {
    // Each relay needs the one before it, so a fault cuts the chain at its own place: row 1 leaves
    // all three down, row 2 leaves only Wbl up, and row 3 stops just the far Ic. The other rows do
    // not touch this chain.
    const WblNcIcCase cases[] = {
        {0, true, true, true}, {1, false, false, false}, {2, true, false, false}, {3, true, true, false},
        {4, true, true, true}, {5, true, true, true},    {6, true, true, true},   {7, true, true, true},
        {8, true, true, true}, {9, true, true, true},
    };
    for (const WblNcIcCase& c : cases) {
        BlockModel m = basicModel();
        m.activeFault = faultAtRow(c.fault);
        m.wblKeyA = true;
        // The order matters: each step reads what the one before stored. With Nc evaluated before
        // Wbl is stored, it would still see Wbl down.
        storeWbl(m, Station::A);
        storeNc(m, Station::A);
        icFor(m, Station::A);
        EXPECT_EQ(m.stationA.Wbl, c.wbl) << "F=" << c.fault;
        EXPECT_EQ(m.stationA.Nc, c.nc) << "F=" << c.fault;
        EXPECT_EQ(m.stationB.Ic, c.farIc) << "F=" << c.fault;
        EXPECT_FALSE(m.stationA.Ic) << "evalIc for A must write B's Ic, not A's";
    }
}

// Wbl has two ways to stay up: its own contact, which oWblKey opens, and the key.
TEST(EquationsTest, WblHoldsThroughItsOwnContactUntilTheOWblKeyOpensIt) {
    BlockModel m = basicModel();
    m.stationA.Wbl = true;
    m.stationA.Nc = true;
    EXPECT_TRUE(wblFor(m, Station::A));
    m.stationA.oWblKey = true;
    EXPECT_FALSE(wblFor(m, Station::A));
    // The key path needs Nc released: with Nc up the key alone does not hold Wbl.
    m.wblKeyA = true;
    // oWblKey is still set here, so the holding path stays open and the result depends on the key
    // path alone.
    EXPECT_FALSE(wblFor(m, Station::A));
}

TEST(EquationsTest, WblOfBIsHeldDownByItsOwnIcAndReadsItsOwnKey) {
    BlockModel m = basicModel();
    m.stationB.Ic = true;
    m.wblKeyB = true;
    EXPECT_FALSE(wblFor(m, Station::B));
    m.stationB.Ic = false;
    EXPECT_TRUE(wblFor(m, Station::B));
    m.wblKeyB = false;
    // Now only A's key is pressed. A binding that mixed up the two keys would give true for B and
    // false for A, the reverse of what is expected.
    m.wblKeyA = true;
    EXPECT_FALSE(wblFor(m, Station::B)) << "station B must read wblKeyB";
    EXPECT_TRUE(wblFor(m, Station::A));
}

// Under this fault the result is the station's own Dp or B's Dp. Ic is down in the basic state, so
// a healthy circuit would just keep A's Dp down; the true result can come only from B's Dp.
TEST(EquationsTest, DpUnderItsFaultFollowsStationBsDpUpwards) {
    BlockModel m = basicModel();
    m.activeFault = FaultKind::DpFault;
    m.stationA.Dp = false;
    m.stationB.Dp = true;
    EXPECT_TRUE(dpFor(m, Station::A));
    m.stationB.Dp = false;
    EXPECT_FALSE(dpFor(m, Station::A));
    // For station B, stationBDp is its own Dp: unchanged either way.
    m.stationA.Dp = true;
    EXPECT_FALSE(dpFor(m, Station::B));
    m.stationB.Dp = true;
    EXPECT_TRUE(dpFor(m, Station::B));
}

struct DpCase {
    const char* relays;  // station's own record
    bool result;
};

// G needs Ic up and each of Lzs, W, dKo, oWblKey, exitSignal, exitSignalRepeat, Pwl, Zp and Op
// down. While G holds and Zwbl and Poz differ, Dp follows Zwbl; in all other cases it keeps its
// state. "Ic Poz Dp" therefore gives false, and adding Lzs gives true.
TEST(EquationsTest, DpChangesOnlyWhenGHoldsWithZwblAndPozApart) {
    const DpCase cases[] = {
        {"Ic Zwbl", true},         // G, Zwbl up, Poz down: picks up
        {"Ic Poz Dp", false},      // G, Poz up, Zwbl down: lets go
        {"Ic Zwbl Poz Dp", true},  // both up: keeps
        {"Ic Zwbl Poz", false},
        {"Ic Dp", true},  // both down: keeps
        {"Ic", false},
        {"Zwbl", false},  // no G without Ic
        {"Ic Zwbl Lzs", false},
        {"Ic Zwbl W", false},
        {"Ic Zwbl dKo", false},
        {"Ic Zwbl oWblKey", false},
        {"Ic Zwbl exitSignal", false},
        {"Ic Zwbl exitSignalRepeat", false},
        {"Ic Zwbl Pwl", false},
        {"Ic Zwbl Zp", false},
        {"Ic Zwbl Op", false},
        {"Ic Poz Dp Lzs", true},  // G broken by Lzs: keeps
    };
    for (const DpCase& c : cases) {
        for (Station s : {Station::A, Station::B}) {
            BlockModel m;
            m.relays(s) = relays(c.relays);
            // The far Dp is up in every case, so a false result also shows that the healthy
            // equation does not take its answer from the other station.
            m.relays(other(s)).Dp = true;
            EXPECT_EQ(dpFor(m, s), c.result) << c.relays << " at " << (s == Station::A ? 'A' : 'B');
        }
    }
}

struct LineCase {
    const char* own;
    const char* far;
    bool result;
};

// With the far Op up and the far Pwl down, the result is simply the own Poz. Otherwise it takes
// Lzs or Poz up, Zwbl and the own Dp down, and the far Dp up. "Poz Dp" thus gives true against
// "Op" but false against "Op Pwl Dp".
TEST(EquationsTest, LineCircuitFromBothEnds) {
    const LineCase cases[] = {
        {"Poz Dp", "Op", true},  // answers the far Op even with own Dp up
        {"Lzs", "Op", false},    // far Op without far Pwl: follows Poz
        {"Poz", "", false},      // far Op down: own Dp down but far Dp down too
        {"Poz", "Dp", true},     // Zwbl down, Dp down, far Dp up
        {"Lzs", "Dp", true},
        {"Lzs Dp", "Dp", false},
        {"Lzs Zwbl", "Dp", false},
        {"", "Dp Op", false},        // neither Lzs nor Poz
        {"Lzs", "Op Pwl Dp", true},  // far Pwl up: step 4 decides
        {"Poz Dp", "Op Pwl Dp", false},
    };
    for (const LineCase& c : cases) {
        for (Station s : {Station::A, Station::B}) {
            BlockModel m;
            m.relays(s) = relays(c.own);
            m.relays(other(s)) = relays(c.far);
            EXPECT_EQ(pwlLzsFor(m, s), c.result) << "own {" << c.own << "} far {" << c.far << "}";
            m.activeFault = FaultKind::PwlLzsFault;
            EXPECT_FALSE(pwlLzsFor(m, s));
            // The fault has to go before the store, which would otherwise write false in every
            // case.
            m.activeFault = FaultKind::NoFault;
            // One result goes to two relays, the own Lzs and the far Pwl. The store comes last
            // because the equation reads Lzs itself.
            storePwlLzs(m, s);
            EXPECT_EQ(m.relays(s).Lzs, c.result);
            EXPECT_EQ(m.relays(other(s)).Pwl, c.result);
        }
    }
}

// The fixed seed gives the same 2000 models on each run. The random fault is overwritten, and the
// other inputs stay random.
TEST(EquationsTest, OpUnderItsFaultKeepsItsStateForEveryInput) {
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; ++round) {
        BlockModel m = randomModel(rng);
        m.activeFault = FaultKind::OpFault;
        for (Station s : {Station::A, Station::B}) {
            EXPECT_EQ(opFor(m, s), m.relays(s).Op);
        }
    }
}

// Also used for the Zwbl table below.
struct OpCase {
    const char* relays;
    bool result;
};

// Pick-up needs Pwl and Wbl with Ic and exitSignal down. Once up, Op drops on Zp with Ic unless
// exitSignalRepeat is up, or on Pwl with oWblKey; Wbl up prevents either drop. With none of these
// it keeps its state.
TEST(EquationsTest, OpPicksUpAndDrops) {
    const OpCase cases[] = {
        {"Pwl Wbl", true},              // pick-up
        {"Pwl Wbl exitSignal", false},  // the exit signal blocks the pick-up
        {"Pwl Wbl Ic", false},
        {"Op Zp Ic", false},                  // drop
        {"Op Zp Ic exitSignalRepeat", true},  // the exit signal blocks this drop
        {"Op Zp Ic Wbl", true},
        {"Op Pwl oWblKey", false},             // drop by the oWbl key
        {"Op Pwl oWblKey exitSignal", false},  // which ignores the exit signal
        {"Op Pwl oWblKey Wbl", true},
        {"Op Pwl", true},
        {"Op", true},
        {"", false},
    };
    for (const OpCase& c : cases) {
        BlockModel m;
        m.stationB = relays(c.relays);
        EXPECT_EQ(opFor(m, Station::B), c.result) << c.relays;
        // The record moves to A and B is then cleared, in that order. Equal results at both ends
        // show that Op depends on its own station's relays.
        m.stationA = m.stationB;
        m.stationB = StationRelays{};
        EXPECT_EQ(opFor(m, Station::A), c.result) << c.relays;
    }
}

// The letters mark four separate paths, each enough by itself. Lzs breaks paths a and d but is
// needed for b, so "Ic Zwbl" gives true, "Ic Lzs Zwbl" false and "Ic Lzs oWblKey" true.
TEST(EquationsTest, ZwblPathsAndWhatBlocksThem) {
    const OpCase cases[] = {
        {"Ic Zwbl", true},  // a
        {"Ic Lzs Zwbl", false},
        {"Ic Lzs oWblKey", true},  // b
        {"Nc Zwbl", true},         // c
        {"Nc", false},
        {"Z W", true},  // d
        {"Z W Lzs", false},
        {"Z W exitSignal", false},
        {"Z", false},
        {"Nc Zwbl Dp", false},          // Dp up wins over every path
        {"Ic Lzs oWblKey Poz", false},  // so does Poz
    };
    for (const OpCase& c : cases) {
        BlockModel m;
        m.stationB = relays(c.relays);
        EXPECT_EQ(zwblFor(m, Station::B), c.result) << c.relays;
        // The fault must also give false for the records whose path is complete.
        m.activeFault = FaultKind::ZwblFault;
        EXPECT_FALSE(zwblFor(m, Station::B)) << c.relays;
    }
}

// Pick-up needs the own Ic with the far Zwbl up and the far Dp down. The steps build on one
// another, so each input is put back before the next is tried.
TEST(EquationsTest, ZpReadsTheFarZwblAndDp) {
    BlockModel m;
    m.stationA = relays("Dp Ic");
    m.stationB = relays("Zwbl");
    EXPECT_TRUE(zpFor(m, Station::A));
    m.stationA.Zwbl = true;  // own Zwbl is not the far one
    m.stationB.Zwbl = false;
    EXPECT_FALSE(zpFor(m, Station::A));
    m.stationB.Zwbl = true;
    m.stationB.Dp = true;
    EXPECT_FALSE(zpFor(m, Station::A));
    m.stationB.Dp = false;
    m.stationA.Ic = false;
    EXPECT_FALSE(zpFor(m, Station::A));
    // Ic is down by now, so only Zp's own contact can give true. Pwl and spareRelay each open that
    // hold.
    m.stationA.Zp = true;  // holds through its own contact
    EXPECT_TRUE(zpFor(m, Station::A));
    m.stationA.Pwl = true;
    EXPECT_FALSE(zpFor(m, Station::A));
    m.stationA.Pwl = false;
    m.stationA.spareRelay = true;
    EXPECT_FALSE(zpFor(m, Station::A));
    m.stationA.spareRelay = false;
    m.activeFault = FaultKind::ZpFault;
    EXPECT_FALSE(zpFor(m, Station::A));
}

// "Nc Zwbl" alone would hold Zwbl, so Dp is what brings it down. The path table above checks only
// station B; this checks A.
TEST(EquationsTest, ZwblIsHeldDownByDp) {
    BlockModel m;
    m.stationA = relays("Dp Nc Zwbl");
    EXPECT_FALSE(zwblFor(m, Station::A));
}

TEST(EquationsTest, PozIgnoresItsStationsDpAndLzs) {
    for (const char* r : {"Ic", "Ic Poz", "Ic Wbl", "Ic Op", "Poz", "Ic Zwbl Poz", "Ic exitSignal Poz"}) {
        for (bool key : {false, true}) {
            BlockModel m;
            m.stationB = relays(r);
            m.pozKeyB = key;
            // Taken with Dp and Lzs both down. The three comparisons then go through Dp alone,
            // both, and Lzs alone, which completes the four combinations.
            const bool plain = pozFor(m, Station::B);
            m.stationB.Dp = true;
            EXPECT_EQ(pozFor(m, Station::B), plain) << r;
            m.stationB.Lzs = true;
            EXPECT_EQ(pozFor(m, Station::B), plain) << r;
            m.stationB.Dp = false;
            EXPECT_EQ(pozFor(m, Station::B), plain) << r;
        }
    }
    BlockModel m;
    m.stationB = relays("Ic");
    m.pozKeyB = true;
    EXPECT_TRUE(pozFor(m, Station::B));
    m.pozKeyB = false;
    m.pozKeyA = true;
    EXPECT_FALSE(pozFor(m, Station::B)) << "station B must read pozKeyB";
    m.activeFault = FaultKind::PozFault;
    // Poz is put up first, so the fault has to give false even for a relay that is already up.
    m.stationB.Poz = true;
    EXPECT_FALSE(pozFor(m, Station::B));
}

// A fault breaks only its own equation: every other fault gives the no-fault result, and under its
// own fault the equation fails the way the fault table says.
TEST(EquationsTest, EachEquationBreaksOnlyUnderItsOwnFault) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 4000; ++round) {
        BlockModel m = randomModel(rng);
        const Station s = (round & 1) != 0 ? Station::B : Station::A;
        // The fault is passed to evalCircuit separately, so one set of inputs serves the healthy
        // result and all nine faults.
        const CircuitInputs in = inputsFor(m, s);
        for (std::size_t c = 0; c < circuitCount; ++c) {
            const auto id = static_cast<CircuitId>(c);
            const bool healthy = evalCircuit(id, FaultKind::NoFault, in).energised;
            // Row 0 is skipped because it is the healthy result the others are compared with.
            for (int row = 1; row < faultKindCount; ++row) {
                const FaultKind f = faultAtRow(row);
                const bool result = evalCircuit(id, f, in).energised;
                if (f != faultOf(id)) {
                    EXPECT_EQ(result, healthy) << "circuit " << c << " F=" << row;
                } else if (id == CircuitId::Dp) {
                    EXPECT_EQ(result, in.own.Dp || m.stationB.Dp);  // previous Dp or station B's Dp
                } else if (id == CircuitId::Op) {
                    EXPECT_EQ(result, in.own.Op);
                } else {
                    EXPECT_FALSE(result) << "circuit " << c;
                }
            }
        }
        // EXPECT does not stop the test, so the first model with a failure is printed here and
        // FAIL leaves the test, instead of repeating the failure over thousands of rounds.
        if (HasFailure()) {
            FAIL() << "model: " << ::testing::PrintToString(m);
        }
    }
}

// Evaluating for B reads B's record, B's key flags and A as the far station; the one exception is
// evalDp's stationBDp, which is B's Dp for both stations.
TEST(StationBindingsTest, StationBIsStationAWithTheRecordsExchanged) {
    std::mt19937 rng(77);
    for (int round = 0; round < 3000; ++round) {
        const BlockModel m = randomModel(rng);

        // Records and key flags change places, but the fault stays because it belongs to neither
        // station. B in the original must then act exactly like A in the mirror.
        BlockModel mirror = m;
        std::swap(mirror.stationA, mirror.stationB);
        std::swap(mirror.wblKeyA, mirror.wblKeyB);
        std::swap(mirror.pozKeyA, mirror.pozKeyB);

        EXPECT_EQ(wblFor(m, Station::B), wblFor(mirror, Station::A));
        EXPECT_EQ(ncFor(m, Station::B), ncFor(mirror, Station::A));
        EXPECT_EQ(pozFor(m, Station::B), pozFor(mirror, Station::A));
        EXPECT_EQ(pwlLzsFor(m, Station::B), pwlLzsFor(mirror, Station::A));
        EXPECT_EQ(opFor(m, Station::B), opFor(mirror, Station::A));
        EXPECT_EQ(zwblFor(m, Station::B), zwblFor(mirror, Station::A));
        EXPECT_EQ(zpFor(m, Station::B), zpFor(mirror, Station::A));
        // Under the Dp fault the symmetry breaks. With A's Dp up and B's down, the original gives
        // false for B, while in the mirror the raised Dp is B's and A gets true.
        if (m.activeFault != FaultKind::DpFault) {
            EXPECT_EQ(dpFor(m, Station::B), dpFor(mirror, Station::A));
        }
        // icFor writes into the model it is given, so it works on copies.
        BlockModel ic = m;
        BlockModel icMirror = mirror;
        icFor(ic, Station::B);
        icFor(icMirror, Station::A);
        // The records are compared crosswise: evaluating for B stores Ic in A's record, and the
        // mirrored call for A stores it in B's.
        EXPECT_EQ(ic.stationA, icMirror.stationB);
        EXPECT_EQ(ic.stationB, icMirror.stationA);
        if (HasFailure()) {
            FAIL() << "model: " << ::testing::PrintToString(m);
        }
    }
}

}  // namespace

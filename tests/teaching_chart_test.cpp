// What the relay chart shows and which indicators the change marks point at, from a played session.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "teaching/desk_session.h"
#include "teaching/history.h"
#include "teaching/relay_chart.h"

namespace torvane {
namespace {

using enum UserAction;

DeskSession played(std::initializer_list<UserAction> actions) {
    DeskSession session;
    session.FormCreate();
    for (const UserAction action : actions) {
        session.perform(action);
    }
    return session;
}

std::size_t rowOf(Station station, std::string_view relay) {
    for (std::size_t row = 0; row < chartRowCount; ++row) {
        if (chartRows()[row].station == station && chartRows()[row].relay == relay) {
            return row;
        }
    }
    ADD_FAILURE() << "no row " << relay;
    return 0;
}

// Every cell of the chart agrees with the block after that column's action, and the bars of a row
// are separate, ordered runs.
void expectChartFollowsHistory(const RelayChart& chart, const History& history) {
    ASSERT_EQ(chart.columnCount, history.size() - chart.firstRecord);
    for (std::size_t row = 0; row < chartRowCount; ++row) {
        for (std::size_t column = 0; column < chart.columnCount; ++column) {
            EXPECT_EQ(chart.energisedAt(row, column), energised(history[chart.firstRecord + column].after, row))
                << "row " << row << " column " << column;
        }
        for (std::size_t i = 1; i < chart.bars[row].size(); ++i) {
            EXPECT_GT(chart.bars[row][i].first, chart.bars[row][i - 1].last + 1) << "row " << row;
        }
    }
}

TEST(RelayChart, NormalRunGivesABarPerRelayPickedUpAndNoFault) {
    const DeskSession session = played({bwbl1, bpoz2, sema, sema, semc, eonc, eonc, Button7, Button6});
    const RelayChart chart = buildRelayChart(session.history());
    expectChartFollowsHistory(chart, session.history());
    EXPECT_EQ(chart.firstRecord, 0U);
    EXPECT_EQ(chart.actions.front(), bwbl1);
    EXPECT_TRUE(chart.faultSpans.empty());
    // Wbl A picks up on the first press and drops on the second (Poz at B).
    EXPECT_EQ(chart.bars[rowOf(Station::A, "Wbl")], (std::vector<ColumnSpan>{{0, 0}}));
    // Dp A stays picked up from start-up: one bar over every column.
    EXPECT_EQ(chart.bars[rowOf(Station::A, "Dp")], (std::vector<ColumnSpan>{{0, chart.columnCount - 1}}));
    // Station A's W, Z, dKo and Pwy are never energised.
    for (const std::string_view relay : {"W", "Z", "dKo", "Pwy"}) {
        EXPECT_TRUE(chart.bars[rowOf(Station::A, relay)].empty()) << relay;
    }
}

TEST(RelayChart, FaultInForceIsOneSpanFromArmingToReset) {
    // Fault 5 chosen, armed by Wbl, in force until "Kasuj usterki".
    const DeskSession session = played({rg5, bwbl1, bpoz2, SpeedButton2, bpoz2});
    const RelayChart chart = buildRelayChart(session.history());
    expectChartFollowsHistory(chart, session.history());
    ASSERT_EQ(chart.faultSpans.size(), 1U);
    const FaultSpan& span = chart.faultSpans.front();
    EXPECT_EQ(span.fault, FaultKind::DpFault);
    // Every column of the span, and only those, has the fault in force after its action.
    for (std::size_t column = 0; column < chart.columnCount; ++column) {
        const bool inSpan = column >= span.columns.first && column <= span.columns.last;
        EXPECT_EQ(inSpan, session.history()[column].after.activeFault != FaultKind::NoFault) << column;
    }
}

// In an exercise the chart must not tell which fault was drawn: the fault row chosen shows only that the
// choice changed, and no span is shaded; the bars, which the trainee is to read, stay.
TEST(RelayChart, HiddenFaultLeavesNoNameAndNoSpan) {
    const DeskSession session = played({rg5, bwbl1, bpoz2, rg7, bwbl1});
    const RelayChart shown = buildRelayChart(session.history());
    const RelayChart hidden = buildRelayChart(session.history(), true);
    expectChartFollowsHistory(hidden, session.history());
    EXPECT_TRUE(hidden.faultSpans.empty());
    EXPECT_FALSE(shown.faultSpans.empty());
    EXPECT_EQ(hidden.bars, shown.bars);
    for (std::size_t column = 0; column < hidden.columnCount; ++column) {
        const bool faultRow = faultRowOf(hidden.actions[column]).has_value();
        EXPECT_EQ(hidden.label(column), faultRow ? "Wybór usterki" : shown.label(column)) << column;
    }
    EXPECT_EQ(shown.label(0), "Usterka: Dp");
    EXPECT_EQ(shown.label(3), "Usterka: Op");
}

// A toggle key flips at each press: its two columns must not read alike.
TEST(RelayChart, ToggleKeyColumnsSayWhichWayTheKeyWent) {
    const DeskSession session = played({bwbl1, bpoz2, sema, sema, semc, eonc, eonc});
    const RelayChart chart = buildRelayChart(session.history());
    const std::vector<std::string_view> expected{
        "Wbl A",           "Poz B",           "Sem. A wciśnięty", "Sem. A zwolniony", "Sem. C wciśnięty",
        "ZPG C wciśnięty", "ZPG C zwolniony",
    };
    ASSERT_EQ(chart.columnCount, expected.size());
    for (std::size_t column = 0; column < expected.size(); ++column) {
        EXPECT_EQ(chart.label(column), expected[column]) << column;
    }
}

TEST(RelayChart, StartsAfterTheLastNeutralCommand) {
    const DeskSession session = played({bwbl1, Stneutralny1, bwbl2, Stneutralny1, bwbl1, bpoz2});
    const RelayChart chart = buildRelayChart(session.history());
    EXPECT_EQ(chart.firstRecord, 4U);
    EXPECT_EQ(chart.actions, (std::vector<UserAction>{bwbl1, bpoz2}));
    expectChartFollowsHistory(chart, session.history());

    const DeskSession endsNeutral = played({bwbl1, Stneutralny1});
    EXPECT_EQ(buildRelayChart(endsNeutral.history()).columnCount, 0U);
}

TEST(RelayChart, BarsBetweenFindsOnlyTheBarsThatReachIn) {
    RelayChart chart;
    chart.columnCount = 20;
    chart.bars[0] = {{0, 2}, {5, 5}, {8, 12}, {15, 19}};
    const auto range = [&](std::size_t first, std::size_t last) { return chart.barsBetween(0, first, last); };
    EXPECT_EQ(range(0, 19), std::make_pair(std::size_t{0}, std::size_t{4}));
    EXPECT_EQ(range(3, 4), std::make_pair(std::size_t{1}, std::size_t{1}));  // a gap: none
    EXPECT_EQ(range(2, 5), std::make_pair(std::size_t{0}, std::size_t{2}));
    EXPECT_EQ(range(12, 15), std::make_pair(std::size_t{2}, std::size_t{4}));
    EXPECT_TRUE(chart.energisedAt(0, 10));
    EXPECT_FALSE(chart.energisedAt(0, 13));
    EXPECT_FALSE(chart.energisedAt(1, 0));
}

// The history the log and the chart read: full, it keeps exactly its capacity, the newest last, and
// counts what it dropped; the serial numbers go on counting the dropped ones.
TEST(History, AtItsCapacityPlusOneDropsTheOldest) {
    History history;
    const auto recordOf = [](UserAction action) {
        ActionRecord record;
        record.action = action;
        return record;
    };
    for (std::size_t i = 0; i < History::capacity; ++i) {
        history.add(recordOf(i % 2 == 0 ? bwbl1 : bwbl2));
    }
    EXPECT_EQ(history.size(), History::capacity);
    EXPECT_EQ(history.dropped(), 0U);
    history.add(recordOf(bpoz2));
    EXPECT_EQ(history.size(), History::capacity);
    EXPECT_EQ(history.dropped(), 1U);
    EXPECT_EQ(history.total(), History::capacity + 1);
    EXPECT_EQ(history[0].serial, 2U);
    EXPECT_EQ(history[0].action, bwbl2);
    EXPECT_EQ(history.back().serial, History::capacity + 1);
    EXPECT_EQ(history.back().action, bpoz2);
}

// Past its capacity the history reuses the oldest record's room: whatever the number of actions, it
// reads back oldest first with consecutive serial numbers, and a copy is a history of its own.
TEST(History, ReadsBackInOrderAcrossTheReuseOfItsRoom) {
    const auto recordOf = [](std::size_t i) {
        ActionRecord record;
        record.action = i % 3 == 0 ? bwbl1 : bpoz2;
        return record;
    };
    for (const std::size_t added : {std::size_t{1}, History::capacity - 1, History::capacity + 1,
                                    History::capacity + History::capacity / 2 + 3, 3 * History::capacity}) {
        SCOPED_TRACE(added);
        History history;
        for (std::size_t i = 0; i < added; ++i) {
            history.add(recordOf(i));
        }
        ASSERT_EQ(history.size(), std::min(added, History::capacity));
        ASSERT_EQ(history.total(), added);
        for (std::size_t i = 0; i < history.size(); ++i) {
            const std::size_t serial = history.dropped() + i + 1;
            ASSERT_EQ(history[i].serial, serial) << "at " << i;
            ASSERT_EQ(history[i].action, recordOf(serial - 1).action) << "at " << i;
        }

        History copy = history;
        copy.add(recordOf(added));
        EXPECT_EQ(history.total(), added);
        EXPECT_EQ(copy.total(), added + 1);
        EXPECT_EQ(copy.back().serial, added + 1);
        EXPECT_EQ(copy[copy.size() - 2].serial, history.back().serial);

        History moved = std::move(copy);
        EXPECT_EQ(moved.total(), added + 1);
        copy = history;  // a moved-from history can be assigned to again
        EXPECT_EQ(copy.total(), added);
        EXPECT_EQ(copy[0].serial, history[0].serial);
    }
}

TEST(History, AnEmptyOneCopiesAndFillsLikeANewOne) {
    const History empty;
    History copy = empty;
    EXPECT_TRUE(copy.empty());
    copy.add(ActionRecord{});
    EXPECT_EQ(copy.back().serial, 1U);
    EXPECT_TRUE(empty.empty());
}

TEST(RelayChart, EveryActionHasAColumnLabel) {
    for (std::size_t i = 0; i < userActionCount; ++i) {
        const auto action = static_cast<UserAction>(i);
        if (action == SpeedButton3 || action == SpeedButton4) {
            continue;  // keys without a caption, never pressed
        }
        EXPECT_FALSE(columnLabel(action).empty()) << stepName(action);
    }
}

}  // namespace
}  // namespace torvane

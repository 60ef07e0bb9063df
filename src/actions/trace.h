#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/block_model.h"
#include "model/circuit.h"
#include "model/fault_kind.h"
#include "model/relay_field.h"
#include "panel/panel_state.h"

namespace torvane {

enum class StepKind : std::uint8_t {
    FaultArmed,     // armFault: faultBefore -> fault (the same when the choice was not in the set)
    FaultTakenOut,  // the fault in force taken out inside a sequence: faultBefore -> none
    FaultChosen,    // the fault selector's choice: faultBefore -> fault
    FaultsCleared,  // "Kasuj usterki": no fault chosen or in force (faultBefore was in force)
    BasicState,     // every relay back to the basic state, no fault in force (faultBefore was)
    Outline,        // an indicator's red outline put on (after) or taken off
    Evaluation,     // a circuit evaluated and its result stored
    RelaySet,       // a relay (or the oWbl key's flag) set directly
    LampSet,        // a lamp switched directly
    ToggleSet,      // a toggle key put up or down from inside an action
    HintSet,        // a key's hint set
    TrainArrowSet,  // the train arrow shown or hidden
    Guard,          // a relay not in the state the action needs: the action ends (or skips its effect)
    GuardLamp,      // a lamp not in the state the action needs
    ReturnStarted,  // the oWbl action runs the station's return sequence
};

// The hint texts a step can set, in the order of hintTextValues.
enum class HintText : std::uint8_t { none, wblNcIc, pozDpLzsOp, nc, ncDpZpZwbl, koC };
inline constexpr std::size_t hintTextCount = 6;
inline constexpr std::array<std::string_view, hintTextCount> hintTextValues{
    hints::none, hints::wblNcIc, hints::pozDpLzsOp, hints::nc, hints::ncDpZpZwbl, hints::koC,
};
static_assert(static_cast<std::size_t>(HintText::koC) + 1 == hintTextCount);

// One step. `item` says what the step concerns, by kind: Evaluation the CircuitId; RelaySet and Guard
// the RelayField; LampSet and GuardLamp the Lamp; ToggleSet the ToggleKey; HintSet the HintKey (and
// `text` the HintText); Outline the Indicator.
struct alignas(8) TraceStep {
    StepKind kind = StepKind::Evaluation;
    std::uint8_t item = 0;
    Station station = Station::A;  // Evaluation: the station whose circuit; RelaySet, Guard, ReturnStarted: the relay's
    Station storedAt = Station::A;  // Evaluation: the station of the relay the result went into
    std::uint8_t coil = 0;          // Evaluation: which coil of the circuit (the line circuit has two)
    bool before = false;    // Evaluation, RelaySet, LampSet, ToggleSet, TrainArrowSet, Outline: the state before
    bool after = false;     // ... and after; Guard, GuardLamp: the state found (not the one needed)
    std::int8_t path = -1;  // Evaluation: the path that decided, -1 none
    HintText text = HintText::none;  // HintSet
    // Selector rows, kept in a byte each so that a step is two machine words to record.
    std::uint8_t faultRow = 0;        // Evaluation: the fault that broke the circuit; fault steps: the fault after
    std::uint8_t faultBeforeRow = 0;  // fault steps: the fault before
    // Evaluation: the evaluated station's desk keys held while it ran (wblKeyBit, pozKeyBit). The keys
    // are let go before the action ends, so without this a step could not be shown as it was.
    std::uint8_t keys = 0;

    static constexpr std::uint8_t wblKeyBit = 1;
    static constexpr std::uint8_t pozKeyBit = 2;

    [[nodiscard]] FaultKind fault() const { return faultAtRow(faultRow); }
    [[nodiscard]] FaultKind faultBefore() const { return faultAtRow(faultBeforeRow); }

    [[nodiscard]] CircuitId circuit() const { return static_cast<CircuitId>(item); }
    [[nodiscard]] RelayField relay() const;  // Evaluation: the coil's relay; RelaySet, Guard: the relay
    [[nodiscard]] Lamp lamp() const { return static_cast<Lamp>(item); }
    [[nodiscard]] ToggleKey toggle() const { return static_cast<ToggleKey>(item); }
    [[nodiscard]] HintKey hintKey() const { return static_cast<HintKey>(item); }
    [[nodiscard]] Indicator indicator() const { return static_cast<Indicator>(item); }
    [[nodiscard]] bool changed() const { return before != after; }
    // The station whose relay the step wrote: Evaluation's storedAt, RelaySet's station.
    [[nodiscard]] Station storedAtOrStation() const { return kind == StepKind::Evaluation ? storedAt : station; }

    friend bool operator==(const TraceStep&, const TraceStep&) = default;
};
static_assert(sizeof(TraceStep) == 16);

[[nodiscard]] constexpr std::uint8_t rowOf(FaultKind fault) { return static_cast<std::uint8_t>(faultRow(fault)); }

// The steps one user action took, in order: the fault it armed, each circuit evaluation with the path
// that conducted, each direct assignment, and a guard that ended it early. Fixed capacity: recording
// never allocates; steps beyond it are counted, not kept.
struct ActionTrace {
    static constexpr std::size_t capacity = 64;  // the longest action (an oWbl key with its return) takes about 30

    std::uint16_t stepCount = 0;
    std::uint16_t overflow = 0;
    std::array<TraceStep, capacity> steps{};

    void clear() {
        stepCount = 0;
        overflow = 0;
    }
    void add(const TraceStep& step) {
        if (stepCount < capacity) {
            steps[stepCount++] = step;
        } else {
            ++overflow;
        }
    }
    [[nodiscard]] std::size_t size() const { return stepCount; }
    [[nodiscard]] bool empty() const { return stepCount == 0; }
    [[nodiscard]] const TraceStep& operator[](std::size_t i) const { return steps[i]; }
    [[nodiscard]] const TraceStep* begin() const { return steps.data(); }
    [[nodiscard]] const TraceStep* end() const { return steps.data() + stepCount; }

    // Equal when the recorded steps are; what lies beyond stepCount does not count.
    friend bool operator==(const ActionTrace& a, const ActionTrace& b) {
        if (a.stepCount != b.stepCount || a.overflow != b.overflow) {
            return false;
        }
        for (std::size_t i = 0; i < a.stepCount; ++i) {
            if (!(a.steps[i] == b.steps[i])) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace torvane

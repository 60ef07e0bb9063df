/*
 * Holds the steps shared by the handlers: they change the model or panel and report the change to
 * the trace, if one is set. Without a trace the state changes are the same and nothing is
 * recorded. Steps that report an old value read it before overwriting it.
 */
#include "actions/simulator.h"

#include "panel/panel_operations.h"

namespace torvane {

void Simulator::arm(FaultSet allowed) {
    const FaultKind before = model_.activeFault;
    armFault(model_, allowed);
    // Recorded even when arming changed nothing; both rows are then equal.
    record({.kind = StepKind::FaultArmed, .faultRow = rowOf(model_.activeFault), .faultBeforeRow = rowOf(before)});
}

void Simulator::mark(Indicator indicator, FaultKind fault) {
    // Without a trace the colour comparison is skipped, but the outline is still updated.
    if (trace_ == nullptr) {
        markFault(panel_, indicator, model_.activeFault, fault);
        return;
    }
    const bool before = panel_.indicator(indicator).color == faultColour;
    markFault(panel_, indicator, model_.activeFault, fault);
    const bool after = panel_.indicator(indicator).color == faultColour;
    // Marking an indicator that keeps its outline state adds no step.
    if (before != after) {
        record({.kind = StepKind::Outline,
                .item = static_cast<std::uint8_t>(indicator),
                .before = before,
                .after = after,
                .faultRow = rowOf(fault)});
    }
}

void Simulator::takeFaultOutOfForce() {
    record({.kind = StepKind::FaultTakenOut,
            .faultRow = rowOf(FaultKind::NoFault),
            .faultBeforeRow = rowOf(model_.activeFault)});
    // selectedFault is untouched, so the user's choice outlives this.
    model_.activeFault = FaultKind::NoFault;
}

void Simulator::chooseFault(FaultKind fault) {
    record({.kind = StepKind::FaultChosen, .faultRow = rowOf(fault), .faultBeforeRow = rowOf(model_.selectedFault)});
    model_.selectedFault = fault;
}

// Four places empty both oWbl keys' hints together.
void Simulator::clearOWblHints() {
    setHint(HintKey::Button2, HintText::none);
    setHint(HintKey::Button5, HintText::none);
}

void Simulator::setTrainArrow(bool visible) {
    record({.kind = StepKind::TrainArrowSet, .before = panel_.trainArrowVisible, .after = visible});
    panel_.trainArrowVisible = visible;
}

bool Simulator::guardLamp(Lamp lamp, bool neededOn) {
    const bool found = panel_.lamp(lamp).Value;
    if (found != neededOn) {
        // Only a failed guard is recorded, with the state found.
        record({.kind = StepKind::GuardLamp, .item = static_cast<std::uint8_t>(lamp), .after = found});
    }
    return found == neededOn;
}

// The signal key moved but signal A stays: the first relay that stopped it.
void Simulator::noteSignalAUnchanged(bool keyDown) {
    const StationRelays& a = model_.stationA;
    // guard() is called just for the step it records. With the key down and Pwl released, Pwl is
    // reported as found false. If Pwl already matches the key, semaClick() can only have been
    // stopped by Op, so Op is reported.
    if (a.Pwl != keyDown) {
        (void)guard(Station::A, RelayField::Pwl, keyDown);
    } else {
        (void)guard(Station::A, RelayField::Op, true);
    }
}

void Simulator::startReturn(Station s) { record({.kind = StepKind::ReturnStarted, .station = s}); }

void Simulator::noteFaultsCleared() {
    record({.kind = StepKind::FaultsCleared,
            .faultRow = rowOf(FaultKind::NoFault),
            .faultBeforeRow = rowOf(model_.activeFault)});
}

void Simulator::noteBasicState() {
    record({.kind = StepKind::BasicState,
            .faultRow = rowOf(FaultKind::NoFault),
            .faultBeforeRow = rowOf(model_.activeFault)});
}

void Simulator::refreshLampsThenIndicators() {
    pulBoth(panel_, model_);
    sprawdzBoth(panel_, model_);
}

void Simulator::refreshIndicatorsThenLamps() {
    sprawdzBoth(panel_, model_);
    pulBoth(panel_, model_);
}

void Simulator::clickToggle(ToggleKey key) {
    // The flip bypasses setToggle(), so the user's own click leaves no ToggleSet step. It must
    // precede the switch: semaClick() reads the key to choose between clearing the signal and
    // returning it to stop.
    panel_.down(key) = !panel_.down(key);
    switch (key) {
        case ToggleKey::sema: semaClick(); break;
        case ToggleKey::semc: semcClick(); break;
        case ToggleKey::eonc: eoncClick(); break;
    }
}

}  // namespace torvane

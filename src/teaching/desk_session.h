#pragma once

#include "actions/simulator.h"
#include "actions/user_action.h"
#include "teaching/history.h"

namespace torvane {

// The simulator as the window runs it: every user action goes through perform(), which runs the
// handler with its trace and keeps the record for the teaching aids.
class DeskSession {
public:
    void FormCreate() { sim_.FormCreate(); }
    const ActionRecord& perform(UserAction action);
    // "St. neutralny", recorded, after which the desk is exactly as at start-up: what the basic state
    // leaves as it was (toggle keys, hints, the train arrow, the flags of unlit lamps) is put back too,
    // with no steps of its own. The relays are already as at start-up.
    const ActionRecord& restart();
    // Chooses a row of the fault selector without recording an action (a hidden task's fault).
    void chooseRowUnrecorded(int row) { sim_.selectRow(row); }

    [[nodiscard]] const Simulator& simulator() const { return sim_; }
    [[nodiscard]] const History& history() const { return history_; }

    // Test access, as Simulator's own.
    Simulator& simulatorForTest() { return sim_; }

private:
    template <typename Then>
    const ActionRecord& record(UserAction action, Then then);

    Simulator sim_;
    ActionTrace trace_;  // the running action's steps
    History history_;
};

}  // namespace torvane

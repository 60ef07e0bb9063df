#pragma once

#include "actions/simulator.h"
#include "actions/user_action.h"
#include "teaching/history.h"

namespace torvane {

// The simulator as the window runs it: every user action goes through perform(), which runs the
// handler with its trace and keeps the record for the teaching aids.
class DeskSession {
public:
    DeskSession();
    void FormCreate() { sim_.FormCreate(); }
    const ActionRecord& perform(UserAction action);

    [[nodiscard]] const Simulator& simulator() const { return sim_; }
    [[nodiscard]] const History& history() const { return history_; }

    // Test access, as Simulator's own.
    Simulator& simulatorForTest() { return sim_; }

private:
    Simulator sim_;
    History history_;
};

}  // namespace torvane

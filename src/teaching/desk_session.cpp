/*
 * Wraps a simulator action in a record: state copied before, handler run under trace, state copied
 * after, then stored.
 */
#include "teaching/desk_session.h"

namespace torvane {

template <typename Then>
const ActionRecord& DeskSession::record(UserAction action, Then then) {
    ActionRecord made;
    made.action = action;
    made.before = sim_.model();
    made.panelBefore = sim_.panel();
    trace_.clear();
    sim_.recordInto(&trace_);
    torvane::perform(sim_, action);
    sim_.recordInto(nullptr);  // a copy of the session must not write into this one's trace
    // Runs before the after-state is copied, so the record of restart() ends with the fresh
    // simulator's state.
    then();
    made.trace = trace_;
    made.after = sim_.model();
    made.panelAfter = sim_.panel();
    history_.add(made);
    return history_.back();
}

const ActionRecord& DeskSession::perform(UserAction action) {
    return record(action, [] {});
}

const ActionRecord& DeskSession::restart() {
    return record(UserAction::Stneutralny1, [this] {
        sim_ = Simulator{};
        sim_.FormCreate();
    });
}

}  // namespace torvane

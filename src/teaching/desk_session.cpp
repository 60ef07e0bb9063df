#include "teaching/desk_session.h"

#include <utility>

namespace torvane {

const ActionRecord& DeskSession::perform(UserAction action) {
    ActionRecord record;
    record.action = action;
    record.before = sim_.model();
    record.panelBefore = sim_.panel();
    trace_.clear();
    sim_.recordInto(&trace_);
    torvane::perform(sim_, action);
    sim_.recordInto(nullptr);  // a copy of the session must not write into this one's trace
    record.trace = trace_;
    record.after = sim_.model();
    record.panelAfter = sim_.panel();
    history_.add(std::move(record));
    return history_.back();
}

}  // namespace torvane

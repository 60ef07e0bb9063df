#include "teaching/desk_session.h"

namespace torvane {

DeskSession::DeskSession() { sim_.setTracing(true); }

const ActionRecord& DeskSession::perform(UserAction action) {
    ActionRecord record;
    record.action = action;
    record.before = sim_.model();
    record.panelBefore = sim_.panel();
    sim_.clearTrace();
    torvane::perform(sim_, action);
    record.trace = sim_.trace();
    record.after = sim_.model();
    record.panelAfter = sim_.panel();
    history_.add(record);
    return history_.back();
}

}  // namespace torvane

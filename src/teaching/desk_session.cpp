#include "teaching/desk_session.h"

namespace torvane {

const ActionRecord& DeskSession::perform(UserAction action) {
    ActionRecord record;
    record.action = action;
    record.before = sim_.model();
    record.panelBefore = sim_.panel();
    sim_.recordInto(&record.trace);
    torvane::perform(sim_, action);
    sim_.recordInto(nullptr);
    record.after = sim_.model();
    record.panelAfter = sim_.panel();
    history_.add(record);
    return history_.back();
}

}  // namespace torvane

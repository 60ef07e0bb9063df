#pragma once

#include <cstddef>
#include <deque>

#include "actions/trace.h"
#include "actions/user_action.h"
#include "model/block_model.h"
#include "panel/panel_state.h"

namespace torvane {

// One user action as the teaching aids show it: what was done, the block and the desk before and after,
// and the steps it took.
struct ActionRecord {
    UserAction action = UserAction::bwbl1;
    BlockModel before;
    BlockModel after;
    PanelState panelBefore;
    PanelState panelAfter;
    ActionTrace trace;
    std::size_t serial = 0;  // 1 for the first action since start-up, counting dropped ones too
};

// The actions since start-up, the newest last; beyond its capacity the oldest are dropped and counted.
class History {
public:
    static constexpr std::size_t capacity = 10'000;

    void add(ActionRecord record);

    [[nodiscard]] std::size_t size() const { return records_.size(); }
    [[nodiscard]] const ActionRecord& operator[](std::size_t i) const { return records_[i]; }
    [[nodiscard]] const ActionRecord& back() const { return records_.back(); }
    [[nodiscard]] bool empty() const { return records_.empty(); }
    [[nodiscard]] std::size_t dropped() const { return dropped_; }
    [[nodiscard]] std::size_t total() const { return dropped_ + records_.size(); }
    // Index (into this history) of the first action after the last "St. neutralny", or 0: the relay
    // chart starts there.
    [[nodiscard]] std::size_t chartStart() const;

private:
    std::deque<ActionRecord> records_;
    std::size_t dropped_ = 0;
};

}  // namespace torvane

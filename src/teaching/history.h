#pragma once

#include <cstddef>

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
//
// The records live in one block of address space, reserved at the first action and used as a ring,
// so that adding one allocates nothing and a full history overwrites its oldest record in place. The
// block is offered to the kernel for huge pages: a growing history then touches new memory 2 MiB at a
// time instead of taking a page fault every second action, which on a virtual machine made each click
// markedly dearer.
class History {
public:
    static constexpr std::size_t capacity = 10'000;

    History() = default;
    History(const History& other);
    History(History&& other) noexcept;
    History& operator=(History other) noexcept;
    ~History();

    void add(const ActionRecord& record);

    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] const ActionRecord& operator[](std::size_t i) const { return slots_[slotOf(i)]; }
    [[nodiscard]] const ActionRecord& back() const { return (*this)[size_ - 1]; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    [[nodiscard]] std::size_t dropped() const { return dropped_; }
    [[nodiscard]] std::size_t total() const { return dropped_ + size_; }
    // Index (into this history) of the first action after the last "St. neutralny", or 0: the relay
    // chart starts there.
    [[nodiscard]] std::size_t chartStart() const;

private:
    [[nodiscard]] std::size_t slotOf(std::size_t i) const {
        return i < capacity - first_ ? first_ + i : first_ + i - capacity;
    }

    ActionRecord* slots_ = nullptr;  // capacity records' room, or none before the first action
    std::size_t first_ = 0;          // the slot of the oldest record
    std::size_t size_ = 0;
    std::size_t dropped_ = 0;
};

}  // namespace torvane

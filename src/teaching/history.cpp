#include "teaching/history.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include <sys/mman.h>

namespace torvane {

// The ring keeps records by copying bytes into raw room and frees that room without destroying them.
static_assert(std::is_trivially_copyable_v<ActionRecord> && std::is_trivially_destructible_v<ActionRecord>);

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kRoomBytes = (History::capacity * sizeof(ActionRecord) + kHugePage - 1) / kHugePage * kHugePage;

ActionRecord* reserveRoom() {
    // Aligned to a huge page so that every huge page of it can be one. Nothing is touched here: the
    // process's memory grows only as records are written.
    void* room = std::aligned_alloc(kHugePage, kRoomBytes);
    if (room == nullptr) {
        throw std::bad_alloc();
    }
#ifdef MADV_HUGEPAGE
    // A hint: where the kernel offers no huge pages, the room is paged in 4 KiB at a time as before.
    (void)madvise(room, kRoomBytes, MADV_HUGEPAGE);
#endif
    return static_cast<ActionRecord*>(room);
}

}  // namespace

History::History(const History& other) : size_(other.size_), dropped_(other.dropped_) {
    if (other.slots_ != nullptr) {
        slots_ = reserveRoom();
        for (std::size_t i = 0; i < size_; ++i) {
            std::construct_at(slots_ + i, other[i]);
        }
    }
}

History::History(History&& other) noexcept
    : slots_(std::exchange(other.slots_, nullptr)), first_(std::exchange(other.first_, 0)),
      size_(std::exchange(other.size_, 0)), dropped_(std::exchange(other.dropped_, 0)) {}

History& History::operator=(History other) noexcept {
    std::swap(slots_, other.slots_);
    std::swap(first_, other.first_);
    std::swap(size_, other.size_);
    std::swap(dropped_, other.dropped_);
    return *this;
}

History::~History() { std::free(slots_); }

void History::add(const ActionRecord& record) {
    if (slots_ == nullptr) {
        slots_ = reserveRoom();
    }
    const std::size_t serial = total() + 1;
    // Full, the oldest record's slot takes the new one, which is then the newest.
    const bool full = size_ == capacity;
    ActionRecord* slot = std::construct_at(slots_ + slotOf(full ? 0 : size_), record);
    slot->serial = serial;
    if (full) {
        first_ = slotOf(1);
        ++dropped_;
    } else {
        ++size_;
    }
}

std::size_t History::chartStart() const {
    for (std::size_t i = size_; i > 0; --i) {
        if ((*this)[i - 1].action == UserAction::Stneutralny1) {
            return i;
        }
    }
    return 0;
}

}  // namespace torvane

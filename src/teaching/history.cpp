#include "teaching/history.h"

namespace torvane {

void History::add(ActionRecord record) {
    record.serial = total() + 1;
    if (records_.size() == capacity) {
        records_.pop_front();
        ++dropped_;
    }
    records_.push_back(record);
}

std::size_t History::chartStart() const {
    for (std::size_t i = records_.size(); i > 0; --i) {
        if (records_[i - 1].action == UserAction::Stneutralny1) {
            return i;
        }
    }
    return 0;
}

}  // namespace torvane

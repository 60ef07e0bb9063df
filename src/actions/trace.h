#pragma once

#include <cstdint>

namespace torvane {

// The steps one user action took, in order: the fault it armed, each circuit evaluation with the path
// that conducted, each direct assignment, and a guard that ended it early. Fixed capacity: recording
// never allocates.
struct ActionTrace {
    std::uint16_t stepCount = 0;
    friend bool operator==(const ActionTrace&, const ActionTrace&) = default;
};

}  // namespace torvane

#pragma once

#include <cstddef>

// Heap allocations made by the whole program so far (the global operator new is replaced to count).
std::size_t allocationsSoFar();

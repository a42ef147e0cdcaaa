#pragma once

#include <cstddef>

namespace gleam::testing {

// What this process holds on the heap, counted by its own operator new and delete (in
// heap_meter.cpp), for tests that bound the memory a piece of work takes.
size_t heap_in_use();
// The most held at once since the last call, which starts the count again from now.
size_t heap_peak_since_last();

}  // namespace gleam::testing

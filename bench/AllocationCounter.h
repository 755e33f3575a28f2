#pragma once

#include <cstddef>

// What the product and the stand-ins have taken from the C heap.
struct Allocations {
  size_t count = 0;
  size_t bytes = 0;
};

// Runs `work` with those modules' import of malloc redirected to a counter.
Allocations CountAllocations(void (*work)(void*), void* context);

template <class Work>
Allocations CountAllocations(Work work) {
  return CountAllocations([](void* context) { (*static_cast<Work*>(context))(); }, &work);
}

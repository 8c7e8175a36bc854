#pragma once

#include <cstddef>

namespace Testing {

/// Calls of `operator new` on this thread so far. Linking this in replaces the global allocator.
std::size_t AllocationCount();

template <class Work>
std::size_t AllocationsDuring(Work&& work) {
    const std::size_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

}  // namespace Testing

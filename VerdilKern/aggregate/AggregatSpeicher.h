#pragma once
// The block stores of the kernel-side containers (Aggregat.h): a watcher of
// their blocks, for tests that count the allocations of a container operation
// or make the n-th of them fail. Private to the kernel and its tests.

#include "VerdilExport.h"

#include <cstddef>

namespace Verdil {

struct Aggregatbeobachter {
    // Before a block is taken; may throw std::bad_alloc, and the block is then
    // not taken.
    void (*holt)(std::size_t groesse);
    // After a block is given back.
    void (*gibt)() noexcept;
};

// Watches the blocks of every thread from now on (null: none); the watcher is
// called on the thread that takes or gives back the block and must outlive
// its use.
VERDIL_EXPORT void SetzeAggregatbeobachter(Aggregatbeobachter const* beobachter) noexcept;

} // namespace Verdil

#pragma once
// The figures of the values' block store, for the memory figures of the
// benchmarks and tests.

#include "VerdilExport.h"

#include <cstddef>

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// Bytes of the slabs the store took from the heap.
VERDIL_EXPORT std::size_t GibWertvorratReserviert();
// Bytes in values that live, as the calling thread sees it (the free blocks
// other threads keep count as in use).
VERDIL_EXPORT std::size_t GibWertvorratBelegt();

} // namespace Verdil

VERDIL_PRIVAT_ENDE

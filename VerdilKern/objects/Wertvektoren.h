#pragma once
// The record vectors of domain objects. A vector of up to kVorratsgrenze records
// comes from a block store of its own size, where taking and giving back are a
// few plain loads and stores: through the heap, a vector of sixteen records or
// more is a large request, which makes malloc sweep its small free chunks each
// time, and a load makes one vector per object. Private to the domain objects.

#include "Fachobjekt.h"

namespace Verdil::Wertvektoren {

// Vectors up to this many records come from the stores; longer ones from the heap.
constexpr unsigned int kVorratsgrenze = 32;

// A vector of anzahl (at least 1) empty records; given back with Gib and the
// same count. Throws std::bad_alloc.
WertType* Hole(unsigned int anzahl);
// Destroys the anzahl records of the vector and gives its memory back; null is
// ignored.
void Gib(WertType* werte, unsigned int anzahl) noexcept;

} // namespace Verdil::Wertvektoren

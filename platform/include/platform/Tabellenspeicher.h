#pragma once
// Memory for the large tables of the kernel, apart from the heap.

#include "platform/Funktionsallokator.h"

#include <cstddef>

namespace Verdil::Plattform {

// Zeroed memory for a table of laenge bytes that grows by doubling (an index,
// a vector of millions of entries); given back with GibTabelle and the same
// length. From kEigeneTabelle bytes on, the table has a mapping of its own
// (with huge pages where whole ones fit; one of whole huge pages is a chunk
// of platform/Grossseitenvorrat.h), given back when it goes: left in the
// heap, each outgrown block would be freed there, and freeing a large block makes the heap merge all its small free blocks first,
// which a load that makes millions of small values pays for again and again.
// Smaller tables come from the heap. Null when there is no memory.
inline constexpr std::size_t kEigeneTabelle = std::size_t{128} << 10;
void* HoleTabelle(std::size_t laenge) noexcept;
void GibTabelle(void* anfang, std::size_t laenge) noexcept;

// An allocator for the standard containers over HoleTabelle.
template <class T>
using Tabellenallokator = Funktionsallokator<T, &HoleTabelle, &GibTabelle>;

} // namespace Verdil::Plattform

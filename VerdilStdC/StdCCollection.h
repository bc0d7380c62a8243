#pragma once
// The collection blocks inside the C interface: their layout on 64-bit, made and
// freed here for the exported functions and the packers alike.
//
// Header: count (int32) at 0, element code (int16) at 4, kind (int16) at 6, the
// unpacked container at 8; element i at 16 + i * width. Width 8 for doubles,
// 64-bit integers and every pointer or handle (texts, dates and coordinates
// included), 4 for 32-bit integers, floats and reference-system codes, 1 for
// booleans. A block holds room for max(count, 1) elements of its code's allocation
// width (4 for booleans) and 8 spare bytes are kept as the 32-bit layout did; a
// code outside the table gets the header and 8 bytes.

#include "Pufferregister.h"
#include "VerdilStdC.h"

#include <cstddef>
#include <cstdint>

namespace Verdil::StdC {

inline constexpr std::size_t kCollectionKopf = sizeof(Collection);

// Width of one element of the code in the block; 0 for a code outside the table.
std::size_t GibElementbreite(int code) noexcept;
// A new registered block, count, code and kind written, the first count slots
// cleared when nullen is set; throws std::bad_alloc when memory runs out.
Collection* NeueCollection(int32_t anzahl, int32_t code, int32_t art, bool nullen);
// Frees a registered block with the texts, dates and coordinates its code makes it
// own and the container unpacked from it; anything else is left alone.
void BefreieCollection(Collection* block) noexcept;
// The register's entry of a block; AbbruchFehler for null and for a block the
// interface did not make or freed.
Pufferregister::Eintrag PruefeCollection(Collection const* block);
// The number of elements of the block that its memory holds: the count (0 when
// negative), refused with UnerlaubterBereich when the block is too small for it.
std::size_t GibElementanzahl(Collection const* block, Pufferregister::Eintrag const& eintrag);

inline unsigned char* GibElement(Collection* block, std::size_t i, std::size_t breite)
{
    return reinterpret_cast<unsigned char*>(block) + kCollectionKopf + i * breite;
}
inline unsigned char const* GibElement(Collection const* block, std::size_t i, std::size_t breite)
{
    return reinterpret_cast<unsigned char const*>(block) + kCollectionKopf + i * breite;
}

} // namespace Verdil::StdC

#pragma once
// Memory backed by huge pages where the system offers them (transparent huge
// pages in "madvise" mode): a large store that is filled at once then takes
// one page fault per 2 MiB instead of one per 4 KiB, and its addresses fewer
// entries of the processor's translation buffer. Where the system does not
// offer them, the memory is ordinary.

#include <cstddef>

namespace Verdil::Plattform {

inline constexpr std::size_t kGrossseite = std::size_t{2} << 20;

// Asks for huge pages for the whole huge pages that lie within the range of
// memory the caller owns; nothing for a range that holds none. Never fails.
void ErbitteGrossseiten(void* anfang, std::size_t laenge) noexcept;

// Whether memory is advised for huge pages at all (on unless switched off,
// or unless the environment variable VERDIL_GROSSSEITEN is "0" at start):
// huge pages cost more memory where a pool stays nearly empty, and a host
// that measures its own page use may want ordinary ones. Off, every region
// made later is ordinary memory; regions made before stay as they are.
void SetzeGrossseiten(bool an) noexcept;
bool GibGrossseiten() noexcept;

} // namespace Verdil::Plattform

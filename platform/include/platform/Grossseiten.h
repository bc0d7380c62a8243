#pragma once
// Memory backed by huge pages where the system offers them (transparent huge
// pages in "madvise" mode): a large store that is filled at once then takes
// one page fault per 2 MiB instead of one per 4 KiB, and its addresses fewer
// entries of the processor's translation buffer. Where the system does not
// offer them, the memory is ordinary.

#include <cstddef>

namespace Verdil::Plattform {

inline constexpr std::size_t kGrossseite = std::size_t{2} << 20;

// laenge bytes (rounded up to whole huge pages), aligned to kGrossseite, zero,
// for the rest of the process (never given back). Null when the system has no
// memory for them.
void* HoleGrossseiten(std::size_t laenge) noexcept;

// Asks for huge pages for the whole huge pages that lie within the range of
// memory the caller owns; nothing for a range that holds none. Never fails.
void ErbitteGrossseiten(void* anfang, std::size_t laenge) noexcept;

} // namespace Verdil::Plattform

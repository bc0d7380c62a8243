#pragma once
// Chunks of whole huge pages for the large pools of a load (block stores,
// identifier tables, the reader's hit blocks). A chunk is an anonymous mapping
// aligned to a huge page and advised for huge pages, so that filling it takes
// one page fault per 2 MiB instead of 512; where the system gives no huge
// pages it is ordinary memory. A chunk given back is kept for the next request
// of its length, up to kVorhalt bytes in all, and otherwise given back to the
// system: a pool that goes (the hits after their replay) leaves its pages,
// already faulted in, to the next one; more kept would stay resident beside a
// load that does not take them, and add to its peak. Safe on any thread.

#include <cstddef>

namespace Verdil::Plattform {

class Grossseitenvorrat {
public:
    // Kept chunks at most, in bytes.
    static constexpr std::size_t kVorhalt = std::size_t{8} << 20;

    // laenge bytes (at least 1; rounded up to whole huge pages), aligned to
    // kGrossseite; zero when nullen, or else as its last user left it. Owned by
    // the caller, given back with Gib and the same laenge. Null when the system
    // has no memory for it.
    static void* Hole(std::size_t laenge, bool nullen) noexcept;
    // Gives back a chunk of Hole; null is ignored.
    static void Gib(void* anfang, std::size_t laenge) noexcept;
    // Gives every kept chunk back to the system.
    static void Leere() noexcept;
    // Bytes of the kept chunks.
    static std::size_t GibVorgehalten() noexcept;
};

} // namespace Verdil::Plattform

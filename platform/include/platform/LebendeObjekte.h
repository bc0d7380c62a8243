#pragma once
// The process-wide set of the addresses of live kernel objects. Every object enters
// it when it is made and leaves it when it is destroyed, so that an untyped address
// (a facade handle) can be checked before anything is read through it.
//
// The set is one bit per 8-byte granule of the address space, in leaves of 16 KiB
// of addresses made on first use: entering and removing is one atomic operation on
// a word near the object's neighbours' (no lock, no allocation of its own), and an
// object costs one bit per 8 bytes of the memory it lies in. Addresses the bits
// cannot hold (not 8-aligned, or above the 48-bit user space) and the further
// entries of an address entered more than once stand in a small locked ledger.

#include <cstddef>

namespace Verdil::Plattform {

class LebendeObjekte {
public:
    // Enters the address (null is ignored); an address entered n times needs n
    // removals. Throws std::bad_alloc when the bits for its range cannot be made.
    static void TrageEin(void const* adresse);
    // Removes the address; nothing when it is not in the set.
    static void Entferne(void const* adresse) noexcept;
    static bool Enthaelt(void const* adresse) noexcept;
    // Calls pruefe with the address when it is live, and holds up its removal
    // meanwhile, so that the object cannot be freed while pruefe reads it; false
    // otherwise. pruefe must be short and must not make or destroy kernel objects.
    static bool PruefeLebend(void const* adresse, bool (*pruefe)(void const*));
    // Number of live addresses (a snapshot).
    static std::size_t GibAnzahl() noexcept;
};

} // namespace Verdil::Plattform

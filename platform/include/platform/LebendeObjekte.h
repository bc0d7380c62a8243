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
//
// A store of equal slots (the slabs of a block store) registers its slab as a
// range: the range's leaves then point to a mark per slot instead of bits, and
// entering or removing an object at a slot's start is a plain store of its mark,
// with no atomic read-modify-write. Addresses of a range that are not a slot's
// start go to the ledger like the unusual ones.

#include <cstddef>

namespace Verdil::Plattform {

class LebendeObjekte {
public:
    // Enters the address (null is ignored); an address entered n times needs n
    // removals. Throws std::bad_alloc when the bits for its range cannot be made.
    static void TrageEin(void const* adresse);
    // Enters anzahl addresses schritt bytes apart from anfang, as TrageEin does
    // one by one: for objects made together at consecutive slots of a range,
    // their marks are written in one go.
    static void TrageReiheEin(void const* anfang, std::size_t schritt, std::size_t anzahl);
    // Removes the address; nothing when it is not in the set.
    static void Entferne(void const* adresse) noexcept;
    static bool Enthaelt(void const* adresse) noexcept;
    // Calls pruefe with the address when it is live, and holds up its removal
    // meanwhile, so that the object cannot be freed while pruefe reads it; false
    // otherwise. pruefe must be short and must not make or destroy kernel objects.
    // A slot of a range is not held: its memory stays readable, and pruefe must
    // give the right answer also for what the range's owner leaves in a slot
    // whose object went meanwhile.
    static bool PruefeLebend(void const* adresse, bool (*pruefe)(void const*));
    // Number of live addresses (a snapshot).
    static std::size_t GibAnzahl() noexcept;

    // A range's leaves are its own: it starts and ends on this alignment.
    static constexpr std::size_t kBereichsausrichtung = 16 * 1024;
    // Registers anzahl slots of schritt bytes from anfang as a range, for the
    // process (ranges are never taken back). The leaves the slots touch must hold
    // no other entered address: the memory from the last kBereichsausrichtung
    // boundary at or before anfang to the next one at or after the last slot's
    // end belongs to the caller. schritt is a multiple of 8 up to 4096, the slots
    // span at most 1 MiB, below the 48-bit user space. The memory must stay
    // readable for the process. Throws std::bad_alloc when the marks cannot be
    // made, std::invalid_argument for a range it cannot hold.
    static void TrageBereichEin(void const* anfang, std::size_t schritt, std::size_t anzahl);
};

} // namespace Verdil::Plattform

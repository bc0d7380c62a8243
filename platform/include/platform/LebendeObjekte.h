#pragma once
// The process-wide set of the addresses of live kernel objects. Every object enters
// it when it is made and leaves it when it is destroyed, so that an untyped address
// (a facade handle) can be checked before anything is read through it.
//
// The set is split into shards, each with its own lock and open-addressing table,
// chosen by the address: making and destroying objects on many threads rarely meets
// on one lock, and an entry costs no allocation of its own.

#include <cstddef>

namespace Verdil::Plattform {

class LebendeObjekte {
public:
    // Enters the address (null is ignored). Throws std::bad_alloc when a shard
    // cannot grow.
    static void TrageEin(void const* adresse);
    // Removes the address; nothing when it is not in the set.
    static void Entferne(void const* adresse) noexcept;
    static bool Enthaelt(void const* adresse) noexcept;
    // Calls pruefe with the address while its shard's lock is held, when the address
    // is live, so that the object cannot be freed meanwhile; false otherwise. pruefe
    // must not make or destroy kernel objects.
    static bool PruefeLebend(void const* adresse, bool (*pruefe)(void const*));
    // Number of live addresses (a snapshot).
    static std::size_t GibAnzahl() noexcept;
};

} // namespace Verdil::Plattform

#pragma once
// Pieces for a pool that only grows and goes whole (the blocks of an identifier
// table, the reader's hits), cut from huge-page chunks of
// platform/Grossseitenvorrat.h: its pieces of a few dozen KiB then share a
// chunk's page faults instead of taking one per 4 KiB, and the chunks go back
// to the store with the arena, for the next pool to take. Not synchronised.
//
// Under AddressSanitizer every piece comes from the heap on its own, so that an
// access past its end is still found.

#include <cstddef>
#include <vector>

namespace Verdil::Plattform {

class Grossseitenarena {
public:
    Grossseitenarena() = default;
    Grossseitenarena(Grossseitenarena const&) = delete;
    Grossseitenarena& operator=(Grossseitenarena const&) = delete;
    // The pieces move along; the source is empty after.
    Grossseitenarena(Grossseitenarena&& andere) noexcept;
    Grossseitenarena& operator=(Grossseitenarena&& andere) noexcept;
    // Every piece goes with the arena.
    ~Grossseitenarena();

    // laenge bytes (not zeroed), aligned as std::max_align_t, owned by the
    // arena. Throws std::bad_alloc.
    void* Hole(std::size_t laenge);

private:
    void Gib() noexcept;

    struct Stueck {
        void* anfang;
        std::size_t laenge; // 0: a piece of the heap
    };
    std::vector<Stueck> m_vStuecke;
    char* m_pRest = nullptr; // the unused end of the latest chunk
    std::size_t m_nRest = 0;
};

} // namespace Verdil::Plattform

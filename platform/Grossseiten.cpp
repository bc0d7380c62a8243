#include "platform/Grossseiten.h"

#include <sys/mman.h>

#include <cstdint>

namespace Verdil::Plattform {

void* HoleGrossseiten(std::size_t laenge) noexcept
{
    laenge = (laenge + kGrossseite - 1) & ~(kGrossseite - 1);
    if (laenge == 0)
        return nullptr;
    // One huge page more than asked, so that an aligned stretch lies within;
    // the rest on both sides goes back at once.
    std::size_t const roh = laenge + kGrossseite;
    void* block = mmap(nullptr, roh, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
    auto const anfang = reinterpret_cast<std::uintptr_t>(block);
    auto const ausgerichtet = (anfang + kGrossseite - 1) & ~(std::uintptr_t{kGrossseite} - 1);
    if (ausgerichtet > anfang)
        munmap(block, ausgerichtet - anfang);
    std::uintptr_t const ende = ausgerichtet + laenge;
    if (anfang + roh > ende)
        munmap(reinterpret_cast<void*>(ende), anfang + roh - ende);
    void* ergebnis = reinterpret_cast<void*>(ausgerichtet);
    madvise(ergebnis, laenge, MADV_HUGEPAGE);
    return ergebnis;
}

void ErbitteGrossseiten(void* anfang, std::size_t laenge) noexcept
{
    auto const a = reinterpret_cast<std::uintptr_t>(anfang);
    auto const von = (a + kGrossseite - 1) & ~(std::uintptr_t{kGrossseite} - 1);
    auto const bis = (a + laenge) & ~(std::uintptr_t{kGrossseite} - 1);
    if (bis > von)
        madvise(reinterpret_cast<void*>(von), bis - von, MADV_HUGEPAGE);
}

} // namespace Verdil::Plattform

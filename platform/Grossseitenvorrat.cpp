#include "platform/Grossseitenvorrat.h"

#include "platform/Grossseiten.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace Verdil::Plattform {

namespace {

struct Gehalten {
    void* anfang;
    std::size_t laenge;
};

// The kept chunks in a fixed table, so that keeping one allocates nothing.
struct Vorhalt {
    std::mutex sperre;
    std::array<Gehalten, Grossseitenvorrat::kVorhalt / kGrossseite> chunks{};
    std::size_t anzahl = 0;
    std::size_t bytes = 0;
};

Vorhalt& GibVorhalt()
{
    // Never destroyed: pools of static objects give chunks back at exit.
    static Vorhalt* vorhalt = new Vorhalt;
    return *vorhalt;
}

std::size_t Aufgerundet(std::size_t laenge)
{
    if (laenge == 0)
        laenge = 1;
    if (laenge > ~std::size_t{0} - 2 * kGrossseite)
        return 0;
    return (laenge + kGrossseite - 1) & ~(kGrossseite - 1);
}

// Huge pages while they are allowed; otherwise explicitly ordinary ones, also
// where the system would give huge pages unasked. A failing advice leaves
// ordinary pages.
void Berate(void* anfang, std::size_t laenge)
{
    madvise(anfang, laenge, GibGrossseiten() ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
}

void* Abgebildet(std::size_t laenge)
{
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
    return reinterpret_cast<void*>(ausgerichtet);
}

} // namespace

void* Grossseitenvorrat::Hole(std::size_t laenge, bool nullen) noexcept
{
    laenge = Aufgerundet(laenge);
    if (laenge == 0)
        return nullptr;
    void* chunk = nullptr;
    {
        Vorhalt& v = GibVorhalt();
        std::lock_guard<std::mutex> sperre(v.sperre);
        // The latest kept first: its pages are the likeliest still in the caches.
        for (std::size_t i = v.anzahl; i > 0; --i) {
            if (v.chunks[i - 1].laenge != laenge)
                continue;
            chunk = v.chunks[i - 1].anfang;
            v.chunks[i - 1] = v.chunks[--v.anzahl];
            v.bytes -= laenge;
            break;
        }
    }
    if (chunk != nullptr) {
        Berate(chunk, laenge);
        if (nullen)
            std::memset(chunk, 0, laenge);
        return chunk;
    }
    chunk = Abgebildet(laenge);
    if (chunk != nullptr)
        Berate(chunk, laenge);
    return chunk;
}

void Grossseitenvorrat::Gib(void* anfang, std::size_t laenge) noexcept
{
    if (anfang == nullptr)
        return;
    laenge = Aufgerundet(laenge);
    {
        Vorhalt& v = GibVorhalt();
        std::lock_guard<std::mutex> sperre(v.sperre);
        if (v.anzahl < v.chunks.size() && v.bytes + laenge <= kVorhalt) {
            v.chunks[v.anzahl++] = Gehalten{anfang, laenge};
            v.bytes += laenge;
            return;
        }
    }
    munmap(anfang, laenge);
}

void Grossseitenvorrat::Leere() noexcept
{
    Vorhalt& v = GibVorhalt();
    decltype(v.chunks) weg;
    std::size_t anzahl = 0;
    {
        std::lock_guard<std::mutex> sperre(v.sperre);
        weg = v.chunks;
        anzahl = v.anzahl;
        v.anzahl = 0;
        v.bytes = 0;
    }
    for (std::size_t i = 0; i < anzahl; ++i)
        munmap(weg[i].anfang, weg[i].laenge);
}

std::size_t Grossseitenvorrat::GibVorgehalten() noexcept
{
    Vorhalt& v = GibVorhalt();
    std::lock_guard<std::mutex> sperre(v.sperre);
    return v.bytes;
}

} // namespace Verdil::Plattform

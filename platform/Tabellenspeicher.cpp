#include "platform/Tabellenspeicher.h"

#include "platform/Grossseiten.h"
#include "platform/Grossseitenvorrat.h"

#include <sys/mman.h>

#include <cstdlib>

namespace Verdil::Plattform {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kImmerHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kImmerHeap = true;
#else
constexpr bool kImmerHeap = false;
#endif
#else
constexpr bool kImmerHeap = false;
#endif

// Under the sanitizers every table comes from the heap, where an access past
// its end is still found.
bool EigeneAbbildung(std::size_t laenge)
{
    return !kImmerHeap && laenge >= kEigeneTabelle;
}

// A table of whole huge pages (the large steps of a doubling table) is a chunk
// of the huge-page store, and may take the pages another pool left there. An
// outgrown table goes back to the system, not to the store: no later table of
// a load has its size, and kept it would only add to the load's peak.
bool Grossseitentabelle(std::size_t laenge)
{
    return laenge % kGrossseite == 0;
}

} // namespace

void* HoleTabelle(std::size_t laenge) noexcept
{
    if (!EigeneAbbildung(laenge))
        return std::calloc(laenge == 0 ? 1 : laenge, 1);
    if (Grossseitentabelle(laenge))
        return Grossseitenvorrat::Hole(laenge, true);
    void* block = mmap(nullptr, laenge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
    if (laenge >= 2 * kGrossseite)
        ErbitteGrossseiten(block, laenge);
    return block;
}

void GibTabelle(void* anfang, std::size_t laenge) noexcept
{
    if (anfang == nullptr)
        return;
    if (!EigeneAbbildung(laenge))
        std::free(anfang);
    else
        munmap(anfang, laenge);
}

} // namespace Verdil::Plattform

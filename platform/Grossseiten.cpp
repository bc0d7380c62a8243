#include "platform/Grossseiten.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Verdil::Plattform {

namespace {

// -1 until first asked: the environment is read then, not at load time.
std::atomic<int> g_grossseiten{-1};

} // namespace

void SetzeGrossseiten(bool an) noexcept
{
    g_grossseiten.store(an ? 1 : 0, std::memory_order_relaxed);
}

bool GibGrossseiten() noexcept
{
    int an = g_grossseiten.load(std::memory_order_relaxed);
    if (an < 0) {
        char const* wert = std::getenv("VERDIL_GROSSSEITEN");
        int const gelesen = wert != nullptr && std::strcmp(wert, "0") == 0 ? 0 : 1;
        // A switch set meanwhile wins over the environment.
        g_grossseiten.compare_exchange_strong(an, gelesen, std::memory_order_relaxed);
        an = g_grossseiten.load(std::memory_order_relaxed);
    }
    return an != 0;
}

void ErbitteGrossseiten(void* anfang, std::size_t laenge) noexcept
{
    if (!GibGrossseiten())
        return;
    auto const a = reinterpret_cast<std::uintptr_t>(anfang);
    auto const von = (a + kGrossseite - 1) & ~(std::uintptr_t{kGrossseite} - 1);
    auto const bis = (a + laenge) & ~(std::uintptr_t{kGrossseite} - 1);
    if (bis > von)
        madvise(reinterpret_cast<void*>(von), bis - von, MADV_HUGEPAGE);
}

} // namespace Verdil::Plattform

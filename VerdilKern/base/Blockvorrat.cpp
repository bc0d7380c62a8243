#include "base/Blockvorrat.h"

#include <algorithm>
#include <cstring>

namespace Verdil {

namespace {

// Far more than the stores the kernel has; a store beyond goes through its
// shared store only.
constexpr std::size_t kHoechstePlaetze = 256;
// A table grows in steps, so that stores met late do not copy it each time.
constexpr std::size_t kSchritt = 16;

constinit std::mutex g_meldesperre;
constinit std::atomic<BlockAbgabe> g_abgaben[kHoechstePlaetze]{};
constinit std::atomic<std::size_t> g_nPlaetze{0};

// The tables of a thread before its first block and after its end; both
// without slots, so that every step takes the slow path.
constinit BlockFadentabelle g_keine{0};
constinit BlockFadentabelle g_beendet{0};

bool IstLeer(BlockFaden const& f) noexcept
{
    return f.kopf == nullptr && f.beiseite == nullptr && f.schnitt == f.ende;
}

// A thread's end: every store's free blocks go to its shared store, and what
// the thread's later destructors take or give goes through the shared stores.
struct Abmeldung {
    ~Abmeldung()
    {
        BlockFadentabelle* const t = t_blockfaeden;
        t_blockfaeden = &g_beendet;
        if (t == &g_keine || t == &g_beendet)
            return;
        for (std::size_t i = 0; i < t->plaetze; ++i) {
            BlockFaden& f = t->Faeden()[i];
            if (IstLeer(f))
                continue;
            if (BlockAbgabe abgabe = g_abgaben[i].load(std::memory_order_acquire))
                abgabe(f);
        }
        std::free(t);
    }
};

} // namespace

__attribute__((tls_model("initial-exec"))) constinit thread_local BlockFadentabelle* t_blockfaeden = &g_keine;

std::size_t MeldeBlockvorrat(std::atomic<std::size_t>& platz, BlockAbgabe abgabe) noexcept
{
    std::lock_guard<std::mutex> sperre(g_meldesperre);
    if (std::size_t const vorhanden = platz.load(std::memory_order_relaxed))
        return vorhanden;
    std::size_t const n = g_nPlaetze.load(std::memory_order_relaxed);
    if (n == kHoechstePlaetze)
        return 0;
    g_abgaben[n].store(abgabe, std::memory_order_release);
    g_nPlaetze.store(n + 1, std::memory_order_release);
    platz.store(n + 1, std::memory_order_release);
    return n + 1;
}

BlockFaden* GibBlockfaden(std::size_t platz) noexcept
{
    BlockFadentabelle* const t = t_blockfaeden;
    if (platz < t->plaetze)
        return &t->Faeden()[platz];
    if (t == &g_beendet)
        return nullptr;
    bool const erste = t == &g_keine;
    if (erste) {
        try {
            thread_local Abmeldung abmeldung;
            (void)abmeldung;
        } catch (...) {
            // Without the hand-back at the thread's end the thread has no lists.
            return nullptr;
        }
    }
    std::size_t n = std::max(g_nPlaetze.load(std::memory_order_acquire), platz + 1);
    n = (n + kSchritt - 1) / kSchritt * kSchritt;
    void* roh = std::malloc(sizeof(BlockFadentabelle) + n * sizeof(BlockFaden));
    if (roh == nullptr)
        return nullptr;
    auto* neu = new (roh) BlockFadentabelle{n};
    BlockFaden* faeden = neu->Faeden();
    std::size_t const alt = erste ? 0 : t->plaetze;
    if (alt != 0)
        std::memcpy(static_cast<void*>(faeden), t->Faeden(), alt * sizeof(BlockFaden));
    for (std::size_t i = alt; i < n; ++i)
        new (&faeden[i]) BlockFaden{};
    if (!erste)
        std::free(t);
    t_blockfaeden = neu;
    return &faeden[platz];
}

} // namespace Verdil

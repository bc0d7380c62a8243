#include "VerdilRoot.h"

#include "base/Blockvorrat.h"

#include <atomic>

namespace Verdil {

namespace {

// The count is kept in stripes, one cache line each, the sum being the count.
// A thread owns a stripe of its own while one is free and then counts with a
// plain load and store, since no other thread writes there; further threads
// share the stripes that are never owned, with an atomic step. A thread that
// ends gives its stripe, count and all, to the next thread.
constexpr unsigned int kStreifen = 64;
constexpr unsigned int kEigene = 48;

struct alignas(64) Streifen {
    std::atomic<uint64_t> anzahl{0};
    std::atomic<bool> belegt{false};
};

constinit Streifen g_streifen[kStreifen];
constinit std::atomic<unsigned int> g_nNaechsterStreifen{0};

struct Faden {
    Streifen* streifen = nullptr;
    bool eigen = false;
};
// Counted for every free; static TLS, as the object numbers' block (VerdilObjekt.cpp).
__attribute__((tls_model("initial-exec"))) constinit thread_local Faden t_faden{};

Streifen* GemeinsamerStreifen()
{
    return &g_streifen[kEigene + g_nNaechsterStreifen.fetch_add(1, std::memory_order_relaxed) % (kStreifen - kEigene)];
}

struct Rueckgabe {
    ~Rueckgabe()
    {
        Faden& f = t_faden;
        if (!f.eigen)
            return;
        // Frees after this point (later destructors of the thread) count shared.
        Streifen* eigener = f.streifen;
        f.eigen = false;
        f.streifen = GemeinsamerStreifen();
        eigener->belegt.store(false, std::memory_order_release);
    }
};

[[gnu::noinline]] void WaehleStreifen(Faden& f)
{
    for (unsigned int i = 0; i < kEigene; ++i) {
        Streifen& s = g_streifen[i];
        bool frei = false;
        if (s.belegt.load(std::memory_order_relaxed) ||
            !s.belegt.compare_exchange_strong(frei, true, std::memory_order_acquire))
            continue;
        try {
            thread_local Rueckgabe rueckgabe;
            (void)rueckgabe;
        } catch (...) {
            // Without the hand-back at the thread's end the thread counts shared.
            s.belegt.store(false, std::memory_order_release);
            break;
        }
        f.streifen = &s;
        f.eigen = true;
        return;
    }
    f.streifen = GemeinsamerStreifen();
}

inline void Zaehle()
{
    Faden& f = t_faden;
    if (f.streifen == nullptr)
        WaehleStreifen(f);
    std::atomic<uint64_t>& anzahl = f.streifen->anzahl;
    if (f.eigen)
        anzahl.store(anzahl.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    else
        anzahl.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

void* VerdilRoot::operator new(std::size_t groesse)
{
    return ::operator new(groesse);
}

void* VerdilRoot::operator new[](std::size_t groesse)
{
    return ::operator new[](groesse);
}

void* VerdilRoot::operator new(std::size_t groesse, std::nothrow_t const& nt) noexcept
{
    return ::operator new(groesse, nt);
}

void* VerdilRoot::operator new[](std::size_t groesse, std::nothrow_t const& nt) noexcept
{
    return ::operator new[](groesse, nt);
}

void VerdilRoot::operator delete(void* adresse) noexcept
{
    Zaehle();
    ::operator delete(adresse);
}

void VerdilRoot::operator delete[](void* adresse) noexcept
{
    Zaehle();
    ::operator delete[](adresse);
}

void VerdilRoot::operator delete(void* adresse, std::nothrow_t const&) noexcept
{
    Zaehle();
    ::operator delete(adresse);
}

void VerdilRoot::operator delete[](void* adresse, std::nothrow_t const&) noexcept
{
    Zaehle();
    ::operator delete[](adresse);
}

void ZaehleFreigabe() noexcept
{
    Zaehle();
}

uint64_t VerdilRoot::GibAnzahlFreigaben()
{
    uint64_t summe = 0;
    for (Streifen const& s : g_streifen)
        summe += s.anzahl.load(std::memory_order_relaxed);
    return summe;
}

} // namespace Verdil

#include "VerdilRoot.h"

#include "base/Blockvorrat.h"

#include <atomic>

namespace Verdil {

namespace {

// The count is kept in stripes, one cache line each, and threads spread over
// them: frees on many threads then do not all meet on one line. The count is the
// sum of the stripes.
constexpr unsigned int kStreifen = 64;

struct alignas(64) Streifen {
    std::atomic<uint64_t> anzahl{0};
};

constinit Streifen g_streifen[kStreifen];
constinit std::atomic<unsigned int> g_nNaechsterStreifen{0};
// The stripe of this thread plus one; 0 until its first free.
thread_local unsigned int t_nStreifen = 0;

inline void Zaehle()
{
    unsigned int streifen = t_nStreifen;
    if (streifen == 0) {
        streifen = g_nNaechsterStreifen.fetch_add(1, std::memory_order_relaxed) % kStreifen + 1;
        t_nStreifen = streifen;
    }
    g_streifen[streifen - 1].anzahl.fetch_add(1, std::memory_order_relaxed);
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

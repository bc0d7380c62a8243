#include "LockingConditional.h"

#include "Laufmodus.h"
#include "Sync.h"
#include "base/Umgebungsdienste.h"

#include <new>

namespace Verdil {

namespace {

// The two global regions live from load to process end and are never destroyed:
// exit handlers may still take them.
Sync::CriticalRegion* GlobaleRegion()
{
    alignas(Sync::CriticalRegion) static unsigned char speicher[sizeof(Sync::CriticalRegion)];
    static Sync::CriticalRegion* region = new (speicher) Sync::CriticalRegion;
    return region;
}

Sync::SharedRegion* GlobaleLeseregion()
{
    alignas(Sync::SharedRegion) static unsigned char speicher[sizeof(Sync::SharedRegion)];
    static Sync::SharedRegion* region = new (speicher) Sync::SharedRegion;
    return region;
}

constexpr int kModusGeteilt = 0;

// Read once per guard: a change of the switches while a guard lives must not
// unbalance its lock. A call whose worker tasks share its datasets engages the
// guards on its own threads, whatever the host set.
bool Greift(int stufe)
{
    Umgebungsdienste const& umgebung = *GibUmgebungsdienste();
    return (*umgebung.bThreading || Laufmodus::Aktuell().bSperren) && stufe <= *umgebung.nThreadingLevel;
}

} // namespace

void LockingConditional::InitialisiereRegionen()
{
    GlobaleRegion();
    GlobaleLeseregion();
}

LockingConditional::LockingConditional(int stufe, bool exklusiv, int, char const*)
    : m_pSperre(nullptr), m_bExklusiv(exklusiv)
{
    if (!Greift(stufe))
        return;
    if (exklusiv)
        Betrete(GlobaleRegion());
    else
        Betrete(GlobaleLeseregion());
}

LockingConditional::LockingConditional(Sync::CriticalRegion* sektion, int stufe, int, char const*)
    : m_pSperre(nullptr), m_bExklusiv(true)
{
    if (sektion != nullptr && Greift(stufe))
        Betrete(sektion);
}

LockingConditional::LockingConditional(Sync::SharedRegion* region, int stufe)
    : m_pSperre(nullptr), m_bExklusiv(false)
{
    if (region != nullptr && Greift(stufe))
        Betrete(region);
}

// The guard holds the region itself, not a heap-allocated scoped lock: data
// operations take it once per call.
void LockingConditional::Betrete(Sync::CriticalRegion* sektion)
{
    sektion->Enter();
    m_pSperre = sektion;
}

void LockingConditional::Betrete(Sync::SharedRegion* region)
{
    region->Lock(kModusGeteilt);
    m_pSperre = region;
}

LockingConditional::~LockingConditional()
{
    if (m_pSperre == nullptr)
        return;
    if (m_bExklusiv)
        static_cast<Sync::CriticalRegion*>(m_pSperre)->Leave();
    else
        static_cast<Sync::SharedRegion*>(m_pSperre)->Unlock();
}

} // namespace Verdil

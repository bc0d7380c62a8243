#include "LockingConditional.h"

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
// unbalance its lock.
bool Greift(int stufe)
{
    Umgebungsdienste const& umgebung = *GibUmgebungsdienste();
    return *umgebung.bThreading && stufe <= *umgebung.nThreadingLevel;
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
        m_pSperre = new Sync::RegionLock(GlobaleRegion());
    else
        m_pSperre = new Sync::SharedRegionLock(GlobaleLeseregion(), kModusGeteilt);
}

LockingConditional::LockingConditional(Sync::CriticalRegion* sektion, int stufe, int, char const*)
    : m_pSperre(nullptr), m_bExklusiv(true)
{
    if (sektion != nullptr && Greift(stufe))
        m_pSperre = new Sync::RegionLock(sektion);
}

LockingConditional::LockingConditional(Sync::SharedRegion* region, int stufe)
    : m_pSperre(nullptr), m_bExklusiv(false)
{
    if (region != nullptr && Greift(stufe))
        m_pSperre = new Sync::SharedRegionLock(region, kModusGeteilt);
}

LockingConditional::~LockingConditional()
{
    if (m_bExklusiv)
        delete static_cast<Sync::RegionLock*>(m_pSperre);
    else
        delete static_cast<Sync::SharedRegionLock*>(m_pSperre);
}

} // namespace Verdil

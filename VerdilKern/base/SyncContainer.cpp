#include "SyncContainer.h"

#include "Sync.h"

#include <new>

namespace Verdil {

SyncContainer* SyncContainer::Objekt()
{
    // Made on first use and never destroyed: exit handlers (the environment's final
    // clean-up among them) may still take a section after static destructors ran.
    alignas(SyncContainer) static unsigned char speicher[sizeof(SyncContainer)];
    static SyncContainer* instanz = new (speicher) SyncContainer;
    return instanz;
}

SyncContainer::SyncContainer()
    : m_pSchema(new Sync::CriticalRegion),
      m_pDatenbestand(new Sync::CriticalRegion),
      m_pFachobjekt(new Sync::CriticalRegion)
{
}

SyncContainer::~SyncContainer()
{
    delete m_pFachobjekt;
    delete m_pDatenbestand;
    delete m_pSchema;
}

Sync::CriticalRegion* SyncContainer::GibSchemaSperre()
{
    return m_pSchema;
}

Sync::CriticalRegion* SyncContainer::GibDatenbestandSperre()
{
    return m_pDatenbestand;
}

Sync::CriticalRegion* SyncContainer::GibFachobjektSperre()
{
    return m_pFachobjekt;
}

} // namespace Verdil

/*
 * Ties a heap-allocated Sync::RegionLock over VerdilObjekt::Objektsperre() to an object's
 * lifetime: constructor creates it, destructor deletes it.
 */
#include "VerdilSynchronisierer.h"

#include "Sync.h"
#include "VerdilObjekt.h"

namespace Verdil {

VerdilSynchronisierer::VerdilSynchronisierer() : m_pSperre(new Sync::RegionLock(VerdilObjekt::Objektsperre()))
{
}

VerdilSynchronisierer::~VerdilSynchronisierer()
{
    delete m_pSperre;
}

} // namespace Verdil

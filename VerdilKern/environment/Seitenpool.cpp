#include "Seitenpool.h"

#include "PasIdentifizierer.h"
#include "environment/UmgebungIntern.h"

namespace Verdil {

void UmgebungIntern::SetzePoolgrenze(unsigned int rahmen)
{
    Umgebung::m_nPagePoolSize = rahmen;
}

unsigned int UmgebungIntern::GibPoolgrenze()
{
    return Umgebung::m_nPagePoolSize;
}

void SetzeSeitenpoolgrenze(unsigned int rahmen)
{
    // The configuration is read first, so that its limit does not undo this one.
    UmgebungIntern::SichereProfil();
    UmgebungIntern::SetzePoolgrenze(rahmen);
    // A handle's start check applies the new limit to the running store.
    PasIdentifizierer anwenden;
    (void)anwenden;
}

unsigned int GibSeitenpoolgrenze()
{
    UmgebungIntern::SichereProfil();
    return UmgebungIntern::GibPoolgrenze();
}

} // namespace Verdil

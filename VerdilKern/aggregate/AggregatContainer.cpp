#include "aggregate/AggregatContainer.h"

namespace {

// Set by the load initialiser; read by nothing, as its running is what counts.
[[maybe_unused]] bool s_bContainerGestartet = false;

} // namespace

AggregatContainer::AggregatContainer() : m_bInitAusstehend(true)
{
}

AggregatContainer::~AggregatContainer() = default;

bool AggregatContainer::InitialisiereAlle()
{
    Sync::RegionLock sperre(&m_Region);
    if (m_bInitAusstehend) {
        m_bInitAusstehend = false;
        // All list tables first, then all set tables, each in the order of the
        // element types: operation table, iterator table, const iterator table.
#define VERDIL_AGGREGAT_FORDERE_LISTENTABELLEN(T)                                                            \
    GibListenTabelle(static_cast<T*>(nullptr));                                                              \
    GibListenAufzaehlerTabelle(static_cast<T*>(nullptr));                                                    \
    GibListenConstAufzaehlerTabelle(static_cast<T*>(nullptr));
#define VERDIL_AGGREGAT_FORDERE_MENGENTABELLEN(T)                                                            \
    GibMengenTabelle(static_cast<T*>(nullptr));                                                              \
    GibMengenAufzaehlerTabelle(static_cast<T*>(nullptr));                                                    \
    GibMengenConstAufzaehlerTabelle(static_cast<T*>(nullptr));
        VERDIL_AGGREGAT_ELEMENTTYPEN(VERDIL_AGGREGAT_FORDERE_LISTENTABELLEN)
        VERDIL_AGGREGAT_ELEMENTTYPEN(VERDIL_AGGREGAT_FORDERE_MENGENTABELLEN)
#undef VERDIL_AGGREGAT_FORDERE_LISTENTABELLEN
#undef VERDIL_AGGREGAT_FORDERE_MENGENTABELLEN
    }
    return true;
}

void StarteAggregatContainer()
{
    s_bContainerGestartet = AggregatContainer::Objekt()->InitialisiereAlle();
}

#pragma once
// The three process-wide lock sections: the schema catalogue, the datasets (and
// their migration) and the values of domain objects. The dataset and value
// operations take theirs through LockingConditional, so they cost nothing while
// threading is off: a host thread's datasets are its own. The catalogue is one
// for the whole process: its section is taken whatever the threading setting.

#include "VerdilRoot.h"

namespace Sync {
class CriticalRegion;
}

namespace Verdil {

class SyncContainer : public VerdilRoot {
public:
    // The process-wide instance, made on first use; the same from every thread.
    static SyncContainer* Objekt();

    Sync::CriticalRegion* GibSchemaSperre();
    Sync::CriticalRegion* GibDatenbestandSperre();
    Sync::CriticalRegion* GibFachobjektSperre();

    virtual ~SyncContainer();

private:
    SyncContainer();
    SyncContainer(SyncContainer const&) = delete;
    SyncContainer& operator=(SyncContainer const&) = delete;

    Sync::CriticalRegion* m_pSchema;
    Sync::CriticalRegion* m_pDatenbestand;
    Sync::CriticalRegion* m_pFachobjekt;
};

} // namespace Verdil

#pragma once
// A handle that keeps the address it last resolved to, for a caller that
// resolves the same handles again and again (a reader's later pass).

#include "PasIdentifizierer.h"
#include "VerdilExport.h"

#include <cstdint>

namespace Verdil {

class Fachobjekt;

// Grows whenever an object leaves memory (swapped out or removed) and when the
// page store shuts down. An object that was resident while the count stood at
// a value is still resident at the same address while it stands there.
VERDIL_EXPORT uint64_t GibPasAbgaenge();
// The objects the page store has swapped out since the process began.
VERDIL_EXPORT uint64_t GibPasAuslagerungen();

// The address serves as long as no object has left memory since it was taken;
// otherwise the handle is resolved anew. Like a plain pointer from the store,
// it is for the thread that took the object.
class PasVerweis {
public:
    PasVerweis() = default;
    // The object must be resident, as one just made or resolved is.
    explicit PasVerweis(Fachobjekt* objekt) { *this = objekt; }
    PasVerweis& operator=(Fachobjekt* objekt)
    {
        m_nStand = GibPasAbgaenge();
        m_Kennung = objekt;
        m_pObjekt = objekt;
        return *this;
    }

    // Null when the handle resolves to nothing.
    Fachobjekt* Gib() const
    {
        uint64_t const stand = GibPasAbgaenge();
        if (m_pObjekt == nullptr || stand != m_nStand) {
            // Taken before resolving: a swap-out the resolution causes makes
            // the next use resolve again rather than trust the address.
            m_nStand = stand;
            m_pObjekt = m_Kennung;
        }
        return m_pObjekt;
    }
    operator Fachobjekt*() const { return Gib(); }
    // As the handle compares; the non-const form keeps the built-in comparison
    // through the conversion out of the way.
    bool operator==(Fachobjekt const* objekt) const { return m_Kennung == objekt; }
    bool operator==(Fachobjekt* objekt) const { return m_Kennung == objekt; }

private:
    PasIdentifizierer m_Kennung;
    mutable Fachobjekt* m_pObjekt = nullptr;
    mutable uint64_t m_nStand = 0;
};

} // namespace Verdil

#include "Fremdobjekt.h"

#include "Fachobjekt.h"
#include "Fremddatenbestand.h"
#include "Liste.h"

#include <vector>

namespace Verdil {

Fremdobjekt::Fremdobjekt() : m_pBesitzer(nullptr), m_bSchliessend(false) {}

Fremdobjekt::~Fremdobjekt()
{
    m_bSchliessend = true;
    // A handle whose domain object is gone (only this side was linked) is skipped:
    // the object base knows whether the address still holds a live object.
    for (PasIdentifizierer const& handle : m_Fachobjekte) {
        try {
            Fachobjekt* objekt = handle;
            if (objekt != nullptr && VerdilObjekt::IstLebend(static_cast<VerdilObjekt*>(objekt)))
                objekt->Loese(this);
        } catch (...) {
            // A domain object that cannot drop the link (its catalogue lacks the
            // pseudo-property) must not keep this object alive.
        }
    }
    if (m_pBesitzer != nullptr)
        m_pBesitzer->Entferne(this);
}

bool Fremdobjekt::Verknuepfe(Fachobjekt* objekt)
{
    if (m_bSchliessend || objekt == nullptr)
        return false;
    PasIdentifizierer const handle(objekt);
    return m_Fachobjekte.insert(handle).second;
}

bool Fremdobjekt::Loese(Fachobjekt* objekt)
{
    if (m_bSchliessend || objekt == nullptr)
        return false;
    PasIdentifizierer const handle(objekt);
    return m_Fachobjekte.erase(handle) > 0;
}

Menge<PasIdentifizierer> Fremdobjekt::GibFachobjekte() const
{
    return m_Fachobjekte;
}

} // namespace Verdil

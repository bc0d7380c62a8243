#include "Fremdobjekt.h"

#include "AufzaehlungenBasis.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Fachobjekt.h"
#include "Fremddatenbestand.h"
#include "Liste.h"
#include "Umgebung.h"
#include "objects/Bestandsmeldungen.h"
#include "structured_exception.h"

#include <vector>

namespace Verdil {

Fremdobjekt::Fremdobjekt() : m_pBesitzer(nullptr), m_bSchliessend(false) {}

Fremdobjekt::~Fremdobjekt()
{
    m_bSchliessend = true;
    // A handle whose domain object is gone (only this side was linked) is skipped:
    // the object base knows whether the address still holds a live object.
    for (PasIdentifizierer const& handle : m_Fachobjekte) {
        // A domain object that cannot drop the link (its catalogue lacks the
        // pseudo-property) must not keep this object alive; a processor fault
        // is reported and the next link is given up all the same.
        try {
            Fachobjekt* objekt = handle;
            if (objekt != nullptr && VerdilObjekt::IstLebend(static_cast<VerdilObjekt*>(objekt)))
                objekt->Loese(this);
        } catch (AusnahmeBehaelter const&) {
        } catch (Ausnahme const&) {
        } catch (structured_exception const& fehler) {
            Umgebung::Melde(-1,
                            Umgebung::GibFehlermeldung(fehler, "", Bestandsmeldung::kLoesenSchwer,
                                                       Bestandsmeldung::kOrtFremdobjekt),
                            mt_fehler, pt_meldungen);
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

// Relation values: references to domain objects by XLink, embedded element or
// content text.

#include "XMLAdapter.h"

#include "Ausnahmen.h"
#include "Fachobjekt.h"
#include "Objektart.h"

namespace Verdil {

void XMLAdapter::VerweisLesen(Eigenschaftselement const& e)
{
    throw NichtImplementiert(Text("Verweise werden noch nicht gelesen: ") + e.name, at_NichtImpl, mt_fehler, this);
}

void XMLAdapter::SchluesselverweisLesen(Eigenschaftselement const& e)
{
    // An element of a key table or enumeration entry itself: its children are
    // further properties of the entry.
    Objektart const* eigene = e.objekt->GibObjektart();
    if (eigene->IstSchluesseltabelle() || eigene->IstAufzaehlung()) {
        ObjektInitialisieren(e.objekt, e.element, nullptr, e.statistik, e.filter, nullptr);
        return;
    }
    throw NichtImplementiert(Text("Verweise werden noch nicht gelesen: ") + e.name, at_NichtImpl, mt_fehler, this);
}

} // namespace Verdil

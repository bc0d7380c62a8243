// Geometry property values of UML-modelled documents.

#include "XMLAdapter.h"

#include "AufzaehlungenUmgebung.h"
#include "Fachobjekt.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "xml/DOMNode.h"

namespace Verdil {

namespace M = Adaptermeldung;

void XMLAdapter::GeometrieLesen(Eigenschaftselement const& e)
{
    // Geometry reaches EXPRESS-modelled versions through references to
    // geometry objects; an element of this type carries nothing there.
    if (m_Version.GibModellierung() != mod_uml)
        return;
    // The GML geometry readers are not bound to the adapter yet: the value is
    // left out and the load goes on.
    Umgebung::Melde(-1, M::kGeometrieNochNicht + e.name + M::kBeiFachobjekt + e.objekt->ObjektIdErfragen(),
                    mt_warnung, pt_meldungen);
}

} // namespace Verdil

// The domain objects' side of the catalogue's rule records: the default text
// rules that every configured type carries in slots 5 and 6 read a domain
// object (schema/Regelsatz.h). The key tables' entries are registered with the
// other object services (ObjektDienste.cpp).

#include "objects/ObjektDienste.h"

#include "Fachobjekt.h"
#include "schema/Regelsatz.h"

namespace Verdil {

// The private identifier texts the default rules answer with.
struct ObjektKatalogAnschluss {
    static Text NormId(Fachobjekt const* objekt, Datum const& datum)
    {
        return objekt ? objekt->NormIdErfragen(datum) : Text();
    }
    static Text ObjektId(Fachobjekt const* objekt) { return objekt ? objekt->ObjektIdErfragen() : Text(); }
};

void RegistriereKatalogobjektdienste()
{
    Schema::SetzeTextregeln(&ObjektKatalogAnschluss::NormId, &ObjektKatalogAnschluss::ObjektId);
}

} // namespace Verdil

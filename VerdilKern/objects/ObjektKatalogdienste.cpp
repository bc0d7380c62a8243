// The domain objects' side of the catalogue's hooks: the entries of key tables
// are free domain objects (schema/Eintragsdienste.h), and the default text
// rules that every configured type carries in slots 5 and 6 of its rule record
// read a domain object (schema/Regelsatz.h).

#include "objects/ObjektDienste.h"

#include "Fachobjekt.h"
#include "schema/Eintragsdienste.h"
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

namespace {

constexpr Eintragsdienste kFuerSchluesseltabellen{
    [](Objektart const* art) { return Fachobjekt::Erzeuge(art); },
    [](Fachobjekt* objekt, Text const& name, AnyType const* wert) { objekt->Setze(name, wert); },
    [](Fachobjekt* objekt) { objekt->Vernichte(); },
};

} // namespace

void RegistriereKatalogobjektdienste()
{
    GibEintragsdienste().Setze(&kFuerSchluesseltabellen);
    Schema::SetzeTextregeln(&ObjektKatalogAnschluss::NormId, &ObjektKatalogAnschluss::ObjektId);
}

} // namespace Verdil

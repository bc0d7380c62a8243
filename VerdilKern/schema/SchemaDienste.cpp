// The schema catalogue's side of the hooks through which lower areas reach it.

#include "schema/SchemaDienste.h"

#include "Ausnahmen.h"
#include "Datum.h"
#include "EigenschaftEnumerator.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "ObjektartEnumerator.h"
#include "SchemaEnumerator.h"
#include "VersionEnumerator.h"
#include "environment/Schemadienste.h"
#include "schema/Enumeratortypen.h"
#include "schema/Schemameldungen.h"
#include "values/Katalogenumeratoren.h"
#include "schema/Regelsatz.h"
#include "schema/Schema.h"
#include "schema/SchemaDBAdapter.h"

namespace Verdil {

// The members of the catalogue that the hooks reach.
struct SchemaAnschluss {
    static void FinalisiereObjektarten() { Objektart::Finalisiere(); }
    static void RegistriereObjektWandler(Objektart const* art, ObjektWandler* wandler)
    {
        // Both refusals come before the registration, so no wrapper is ever registered for a
        // rejected type, and the exception carries that type's name.
        if (art->IstSchluesseltabelle())
            throw TypUngueltig(Text(Schemameldung::kDieObjektart) + art->GibName() +
                                   Text(Schemameldung::kSchluesseltabelleNichtZugelassen),
                               at_TypUnpassend, mt_fehler, nullptr);
        // Conceptual types stand for their members, which carry the objects.
        if (art->IstKonzeptionell())
            throw TypUngueltig(Text(Schemameldung::kDieObjektart) + art->GibName() +
                                   Text(Schemameldung::kDatentypNichtZugelassen),
                               at_TypUnpassend, mt_fehler, nullptr);
        art->Registriere(wandler);
    }
};

namespace {

// The initialisers match the members of Schemadienste by position, so a hook added or moved there
// must be added or moved here at the same place. The table has static storage, which lets the
// registration pass on its address without an owner.
constexpr Schemadienste kFuerUmgebung{
    &SchemaDBAdapter::IstSchemaGelesen,
    &SchemaAnschluss::FinalisiereObjektarten,
    [] { Schema::Bereinige(); },
    &SchemaDBAdapter::Bereinige,
    &Schema::GibDatenbankversion,
    &Schema::GibExpressVersion,
    &Schema::GibModell,
    &Schema::GibXmlNs,
    &Schema::GibXmlUri,
    &Schema::GibMetadatenKnoten,
    &SchemaAnschluss::RegistriereObjektWandler,
    &Schema::RegistriereRegelsaetze,
};

// The current element of one of the catalogue's enumerators.
template <class T>
T LiesKatalogenumerator(Enumerator const* enumerator)
{
    // The class of the enumerator is found at run time, one cast after the other. Passing a cast
    // does not yet mean that T is supported: Version::SchemaEnumerator, for one, delivers Text and
    // throws for other types.
    if (auto const* e = dynamic_cast<Version::VersionEnumerator const*>(enumerator))
        return e->GibObjekt<T>();
    if (auto const* e = dynamic_cast<Version::SchemaEnumerator const*>(enumerator))
        return e->GibObjekt<T>();
    if (auto const* e = dynamic_cast<Objektart::ObjektartEnumerator const*>(enumerator))
        return e->GibObjekt<T>();
    if (auto const* e = dynamic_cast<Eigenschaft::EigenschaftEnumerator const*>(enumerator))
        return e->GibObjekt<T>();
    throw TypUngueltig(enumerator->GibKlassenname() + Text(Schemameldung::kDatentypNichtUnterstuetzt),
                       at_TypUnbekannt, mt_fehler, const_cast<Enumerator*>(enumerator));
}

} // namespace

void RegistriereSchemadienste()
{
    GibSchemadienste().Setze(&kFuerUmgebung);
// Expanded once for each type in VERDIL_SCHEMA_ENUMERATORTYPEN, the same list from which
// SchemaEnumerator.cpp instantiates its GibObjekt. A type absent from that list gets no reader
// here.
#define VERDIL_KATALOGLESER(T) SetzeKatalogEnumeratorLeser<T>(&LiesKatalogenumerator<T>);
    VERDIL_SCHEMA_ENUMERATORTYPEN(VERDIL_KATALOGLESER)
#undef VERDIL_KATALOGLESER
}

} // namespace Verdil

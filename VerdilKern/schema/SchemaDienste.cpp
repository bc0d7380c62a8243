// The schema catalogue's side of the hooks through which lower areas reach it.

#include "schema/SchemaDienste.h"

#include "Objektart.h"
#include "environment/Schemadienste.h"
#include "schema/Schema.h"
#include "schema/SchemaDBAdapter.h"

namespace Verdil {

// The members of the catalogue that the hooks reach.
struct SchemaAnschluss {
    static void FinalisiereObjektarten() { Objektart::Finalisiere(); }
};

namespace {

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
};

} // namespace

void RegistriereSchemadienste()
{
    GibSchemadienste().Setze(&kFuerUmgebung);
}

} // namespace Verdil

#pragma once
// What the environment needs of the schema catalogue, which sits above it: the
// clean-up of object types, reflection and schema database, the test whether
// the catalogue has been read, and the texts of the database's own version and
// model. The catalogue registers its table at load (schema/SchemaDienste.h).

#include "Text.h"
#include "base/Anschluss.h"

namespace Verdil {

class Objektart;
class ObjektWandler;

struct Schemadienste {
    // SchemaDBAdapter::IstSchemaGelesen. Unconnected: false.
    bool (*IstSchemaGelesen)();
    // Objektart::Finalisiere, Schema::Bereinige and SchemaDBAdapter::Bereinige, the
    // clean-up steps in the environment's order. Unconnected: nothing was read,
    // nothing to free.
    void (*FinalisiereObjektarten)();
    void (*BereinigeReflexion)();
    void (*BereinigeSchemadatenbank)();
    // Schema::GibDatenbankversion, GibExpressVersion, GibModell, GibXmlNs,
    // GibXmlUri, GibMetadatenKnoten.
    Text (*GibDatenbankversion)();
    Text (*GibExpressVersion)();
    Text (*GibModell)();
    Text (*GibXmlNs)();
    Text (*GibXmlUri)();
    Text (*GibMetadatenKnoten)();
    // Umgebung::Registriere of an object converter: refuses key tables and
    // conceptual types (TypUngueltig), else enters the converter for the type.
    void (*RegistriereObjektWandler)(Objektart const* art, ObjektWandler* wandler);
    // Schema::RegistriereRegelsaetze: the built-in rule sets enter the
    // environment's initialisers again. Unconnected: there are none.
    void (*RegistriereRegelsaetze)();
};

// The catalogue as the environment reaches it.
Anschluss<Schemadienste>& GibSchemadienste();

} // namespace Verdil

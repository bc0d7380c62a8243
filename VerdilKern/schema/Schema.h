#pragma once
// The schema reflection: what the catalogue knows beyond the rows of the schema
// database. Built so far: the per-version name tables (the stored spelling of a
// type name given in any case), the names an abstract or symbol type stands
// for, and the getters of the schema database's own version and model.
//
// The name tables live from their first use to Bereinige (the environment's
// clean-up); a version's table is filled when its names are first needed.

#include "Liste.h"
#include "Text.h"
#include "VerdilExport.h"

namespace Verdil {
class Objektart;
class Version;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

namespace Schema {

// Empties schreibweise; true with the stored spelling when the version's name
// table knows the name in any case. A version outside the known-version table
// knows no names.
VERDIL_EXPORT bool GibObjektartname(Text const& name, Version const* version, Text& schreibweise);

// The type an abstract or symbol type stands for: the name without "_abstrakt",
// or without "_Symbol" (not for "graphisches_Symbol"); empty for other names.
VERDIL_EXPORT Text GibBasisname(Text const& objektart, Version const* version);

// The database's own version record over the presets 2.1 "nicht angebunden" of
// the standard's model; true when the database was read. Reads it on every call.
VERDIL_EXPORT bool LiesDatenbankversion(int& haupt, int& unter, int& entwicklung, Text& text, Text& modell,
                                        Text& xmlNs, Text& xmlUri, Text& metadaten);
// "2.20 Beispielkatalog": major and minor, the development number when above 0,
// a blank and the text; " ?" appended when the database could not be read.
VERDIL_EXPORT Text GibDatenbankversion();
VERDIL_EXPORT Text GibModell();
VERDIL_EXPORT Text GibXmlNs();
VERDIL_EXPORT Text GibXmlUri();
VERDIL_EXPORT Text GibMetadatenKnoten();
// The version texts of the built-in identifier-rule sets, each once.
VERDIL_EXPORT Text GibExpressVersion();

// Configures the type once (thread-safe); true at once for a configured type
// or one this thread is configuring further up its stack. False only for null.
// Throws FehlerInitialisierung for a type whose configuration failed before;
// the first failure propagates as the reader's or the step's exception.
VERDIL_EXPORT bool Konfiguriere(Objektart* typ);
// The configuration itself, for types met while a configuration runs.
VERDIL_EXPORT bool KonfiguriereIntern(Objektart* typ, Version const* version);

// The type is present, as is basis, and is basis or derives from it.
VERDIL_EXPORT bool IstUntertyp(Objektart const* typ, Objektart const* basis, Version const* version);
// Appends (when aktiv) the property names of the type: the supertypes' first,
// the six virtual geometry names where the rules derive geometry (standard's
// model only), then the type's own; each once.
VERDIL_EXPORT void GibEigenschaftsnamen(Text const& typ, Liste<Text>* ziel, Version const* version, bool,
                                        bool aktiv);
// The present direct subtypes; the list is emptied first.
VERDIL_EXPORT void GibUnterobjektarten(Text const& typ, Version const* version,
                                       Liste<Objektart const*>* ziel);
// Whether the schema named by the candidate ("Name" or "Name§<from>x<to>",
// five-digit version codes) holds the type in the version.
VERDIL_EXPORT bool IstInSchema(Version const* version, Text const& kandidat, Text const& typ);
// The schema names of the version.
VERDIL_EXPORT void LiesSchemanamen(Version const* version, Liste<Text>* namen);
// The type after aktuell in the order of the version's name table (the first
// for an empty text); null after the last. Owned by the instance table.
VERDIL_EXPORT Objektart const* GibNaechsteObjektart(Text const& aktuell, Version const* version);

// Creates the reflection state (idempotent).
VERDIL_EXPORT void Initialisiere();
// Frees it; the environment's clean-up. Returns true.
VERDIL_EXPORT bool Bereinige();

} // namespace Schema

} // namespace Verdil

VERDIL_PRIVAT_ENDE

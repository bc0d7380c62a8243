#pragma once
// The identifier-text rule sets: readable identifiers of domain objects of the
// standard's model ("Fachkennung"), built from their values and from the
// identifiers of the objects they refer to. Three sets, each with its
// registration function (slot 8 of the rule registry, Schema::SetzeKennungsregel)
// and its version text.
//
// A rule takes the object and a date and returns the text: empty for an object
// of another model, "??????" for one not valid at the date, placeholders for
// missing parts. It never throws for a missing value; a property name the
// object's type lacks raises EigenschaftFehlt from Fachobjekt::Gib.

#include "Text.h"
#include "VerdilExport.h"

namespace Verdil {
class Datum;
class Fachobjekt;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// Each registers its rules in a fixed order and returns true.
VERDIL_EXPORT bool RegistriereKennungsregelnFlurstueck();
VERDIL_EXPORT bool RegistriereKennungsregelnNetz();
VERDIL_EXPORT bool RegistriereKennungsregelnDienststelle();
// "2011-01-13, VIAKAT 1.000-1.015" each.
VERDIL_EXPORT char const* GibVersionKennungsregelnFlurstueck();
VERDIL_EXPORT char const* GibVersionKennungsregelnNetz();
VERDIL_EXPORT char const* GibVersionKennungsregelnDienststelle();

// The rule registered for the type name, run on the object; the empty text
// when the name has none (for the tests and for rules built on others).
VERDIL_EXPORT Text ErzeugeKennung(char const* objektart, Fachobjekt const* objekt, Datum const& datum);

} // namespace Verdil

VERDIL_PRIVAT_ENDE

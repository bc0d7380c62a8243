#pragma once
// The rule record of an object type: nine callbacks through which the rule sets
// of the profile area derive the geometry of a domain object and the texts of
// its identifiers. A configured type owns its record; the registry owns the
// records it keeps per type name. A null slot means "no rule".
//
// The rule sets sit above the catalogue; they register their records at load
// time through the Setze... functions below (no lock: registration runs before
// any kernel object is used).

#include "Menge.h"
#include "Text.h"
#include "VerdilExport.h"

#include <cstdint>

namespace Verdil {
class BoundingBox;
class Datum;
class Fachobjekt;
class Geometrie;
class Objektart;
class PasIdentifizierer;
class VerdilObjekt;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// Grows the box by the extent of the objects the object's geometry is derived
// from, as valid at the date; enters each object it visits into the set (may be
// null) and leaves an object already there alone. Box and set are the caller's.
using Bezugsregel = void (*)(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*);
// Derives a point, line, area or volume geometry of an object at a date; the
// caller owns the result (null: none).
using Geometrieregel = Geometrie* (*)(Fachobjekt const*, Datum const*);
using Punktregel = Geometrieregel;
using Linienregel = Geometrieregel;
using Flaechenregel = Geometrieregel;
using Volumenregel = Geometrieregel;
using NormIdRegel = Text (*)(Fachobjekt const*, Datum const&);
using ObjektIdRegel = Text (*)(Fachobjekt const*);
using ObjektnummerRegel = Text (*)(VerdilObjekt const*);
using Kennungsregel = Text (*)(Fachobjekt const*, Datum const&);

// Of default visibility as the exported Objektart that holds one; it has no
// member of its own to export.
struct VERDIL_EXPORT Regelsatz {
    Bezugsregel bezug = nullptr;
    Punktregel punkt = nullptr;
    Linienregel linie = nullptr;
    Flaechenregel flaeche = nullptr;
    Volumenregel volumen = nullptr;
    NormIdRegel normId = nullptr;
    ObjektIdRegel objektId = nullptr;
    ObjektnummerRegel objektnummer = nullptr;
    Kennungsregel kennung = nullptr;

    // Any of the four geometry slots is set.
    bool HatGeometrieregel() const { return punkt || linie || flaeche || volumen; }
};

namespace Schema {

// Slot 0 of the entry of the type name; the entry is made when missing.
VERDIL_EXPORT void SetzeBezugsregel(char const* objektart, Bezugsregel regel);
// Slots 1 to 4, all four, nulls included.
VERDIL_EXPORT void SetzeGeometrieregeln(char const* objektart, Punktregel punkt, Linienregel linie,
                                        Flaechenregel flaeche, Volumenregel volumen);
// Slot 8.
VERDIL_EXPORT void SetzeKennungsregel(char const* objektart, Kennungsregel regel);
// The registry entry of the name, or null; owned by the registry.
VERDIL_EXPORT Regelsatz const* GibRegistriert(Text const& objektart);
// Empties the registry (the environment's clean-up; the rule sets register
// again through the environment's initialisers).
VERDIL_EXPORT void LeereRegeln();
// Hands the registration functions of the built-in rule sets (parcel, network
// and building-authority identifier texts, then geometry) to the environment's
// initialisers, which keep each once and run them whenever an environment is
// made.
VERDIL_EXPORT void RegistriereRegelsaetze();

// Slot 0 of the type's own entry, else the first found for its supertypes,
// depth first in stored order; null when none.
VERDIL_EXPORT Bezugsregel GibBezugsregel(Objektart const* objektart);
// Fills slots 1 to 4 and 8 of the record that are still null from the type's
// entry, then from its supertypes depth first; a filled slot stays.
VERDIL_EXPORT void UebernimmRegeln(Objektart const* objektart, Regelsatz* regeln);

// The default object-number rule of slot 7: the object number in decimal; an
// empty text for a null object. Slots 5 and 6 read the domain object, which
// sits above the catalogue: the objects area fills them in (SetzeTextregeln).
VERDIL_EXPORT Text GibObjektnummerText(VerdilObjekt const* objekt);
// The default rules of slots 5 and 6 that every configured type receives.
VERDIL_EXPORT void SetzeTextregeln(NormIdRegel normId, ObjektIdRegel objektId);
// The record a configured type starts from: slots 5 to 7 set, the others null.
VERDIL_EXPORT Regelsatz ErzeugeGrundregeln();

} // namespace Schema

} // namespace Verdil

VERDIL_PRIVAT_ENDE

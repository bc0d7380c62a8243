#pragma once
// The steps that carry one domain object to the neighbouring schema version. The
// dataset driver (Datenbestand::Migriere) and the object's own migration
// (Fachobjekt::Migriere) find the step for an object's type here; the version
// rules of the catalogue (renamed types and properties, converted values) register
// theirs at start. A copy within one version always uses the identity step.
//
// Every step is called twice per object: sweep 1 makes the counterpart in the
// target with the source's identifier and fills its values, sweep 2 fills its
// relations with the partners' counterparts, found by identifier in the target.

#include "VerdilExport.h"

// Declared outside the private region: a first declaration there would hide
// the kernel's public classes.
namespace Verdil {

class AnyType;
class Ausnahme;
class Datenbestand;
class Fachobjekt;
class VerdilObjekt;
class Text;
class Version;
template <class T>
class Menge;

} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// What one step works with.
struct Migrationsauftrag {
    Fachobjekt const* quelle;
    Datenbestand* ziel;
    // The neighbouring version (the object's own for a copy).
    Version const* version;
    // +1 upwards, -1 downwards, 0 a copy within one version.
    int richtung;
    // The texts already reported in this operation.
    Menge<Text>* gemeldet;
    // 1 values, 2 relations.
    int durchgang;
};

// A step: the counterpart in the target, or null when the object is not carried
// over (the step reports why).
using Migrationsschritt = Fachobjekt* (*)(Migrationsauftrag const& auftrag);

// The table and the steps the kernel brings; a struct so that the steps may
// write values and flags the way the readers do (Fachobjekt grants it).
struct Migrationsschritte {
    // Enters the step for the type name (letter case ignored) in both directions;
    // null takes the entry out.
    VERDIL_EXPORT static void Registriere(Text const& objektart, Migrationsschritt schritt);
    // The step of every type without an entry of its own; none at first.
    VERDIL_EXPORT static void RegistriereStandard(Migrationsschritt schritt);
    // The step for the type, or the standard step, or null.
    VERDIL_EXPORT static Migrationsschritt Gib(Text const& objektart);
    // Identity steps for the sample catalogue's migration test types, which keep
    // their names and properties in every version.
    VERDIL_EXPORT static void RegistriereTestarten();

    // The identity: a counterpart of the same type name whose properties of the
    // same names take the values unchanged. A property the target type lacks is
    // reported once and left out.
    VERDIL_EXPORT static Fachobjekt* Identitaet(Migrationsauftrag const& auftrag);
    // A value to write on another object: a record adopts the geometry it is
    // given, so geometry is copied, everything else taken as it is. Owned by
    // the caller (Vernichte); null when the value needs no copy.
    VERDIL_EXPORT static AnyType* EigeneGeometrie(AnyType const& wert);
    // Reports the text as information on the messages channel unless it was
    // reported already in this operation.
    VERDIL_EXPORT static void MeldeEinmal(Menge<Text>& gemeldet, Text const& text);

    // The object an exception carries, when it outlives a migration between the
    // two datasets: either dataset itself, a domain object of either, or a
    // catalogue object; null for everything else (intermediate datasets and their
    // objects go when the migration ends, and a carried pointer would dangle).
    VERDIL_EXPORT static VerdilObjekt* Ueberdauernd(VerdilObjekt* objekt, Datenbestand const* quelle,
                                                    Datenbestand const* ziel);
    // Throws the exception again, as its own class, with the object replaced by
    // Ueberdauernd's answer.
    [[noreturn]] static void WirfWeiter(Ausnahme const& fehler, Datenbestand const* quelle,
                                        Datenbestand const* ziel);
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE

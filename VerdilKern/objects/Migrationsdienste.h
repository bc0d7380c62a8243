#pragma once
// Helpers that the object copy, the per-object migration and the migration
// driver share: the report rule of a migration run, the geometry a value
// written on another object needs of its own, and what an exception may carry
// out of a migration whose intermediate datasets are gone.

#include "AufzaehlungenBasis.h"
#include "VerdilExport.h"

#include <map>

// Declared outside the private region: a first declaration there would hide
// the kernel's public classes.
namespace Verdil {

class AnyType;
class AnyWert;
class Ausnahme;
class Datenbestand;
class Geometrie;
class VerdilObjekt;
class Text;
class Version;
template <class T>
class Menge;

} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

struct Migrationsdienste {
    // A value to write on another object: a record adopts the geometry it is
    // given, so geometry is copied (every element of a set or list, the
    // geometry subtypes too), everything else taken as it is. With a table,
    // the copies are entered and components shared by the sources stay shared.
    // Owned by the caller (Vernichte); the copies lie in it as a content that
    // owns nothing (AnyWert's writer), for the record to take over. Null when
    // the value needs no copy.
    VERDIL_EXPORT static AnyType* EigeneGeometrie(AnyWert const& wert,
                                                  std::map<Geometrie const*, Geometrie*>* tabelle = nullptr);
    // Reports the text on the messages channel unless it was reported already
    // in this run (the run's set then holds it).
    VERDIL_EXPORT static void MeldeEinmal(Menge<Text>& gemeldet, Text const& text, eMeldTyp schwere = mt_info);

    // A text read as a number or truth value where a value changes its element
    // type: as Fachobjekt::WandleAusText, except that a text that is empty or
    // holds only blanks reads as 0 (false). The kernel's own setters refuse such
    // a text; a migrated value that was left empty is carried as the zero of
    // its new type.
    static bool LiesAusText(Text const& text, int& wert);
    static bool LiesAusText(Text const& text, float& wert);
    static bool LiesAusText(Text const& text, double& wert);
    static bool LiesAusText(Text const& text, unsigned long long& wert);
    static bool LiesAusText(Text const& text, bool& wert);

    // The version is major.minor of the standard's model, development 0.
    VERDIL_EXPORT static bool IstVersion(Version const& version, int haupt, int unter);
    // The version lies before major.minor of the standard's model in the chain.
    VERDIL_EXPORT static bool IstVor(Version const& version, int haupt, int unter);

    // Whether the chain leads from one version to the other, walking up (+1)
    // or down (-1); only version objects are made on the way.
    VERDIL_EXPORT static bool FuehrtZu(Version const& von, Version const& nach, int richtung);
    // "Die Versionskette führt nicht von Version <von> zu Version <nach>."
    static Text KeineKette(Version const& von, Version const& nach);
    // VersionUngueltig 0xA0492010 for a version the catalogue does not know.
    static void PruefeBekannt(Version const& version);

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

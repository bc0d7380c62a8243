#pragma once
// What the traversals of a dataset and of a domain object over their
// geometries and coordinates share.

#include "AufzaehlungenKoordRefSys.h"
#include "VerdilExport.h"

// Declared outside the hidden region: a declaration inside it would hide these
// public classes in the whole library (the linker keeps the most restrictive
// visibility of a symbol), which the sanitizer builds' type checks then miss.
namespace Verdil {
class Transformierer;
class Version;
class VerdilObjekt;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

struct Koordinatentraversierung {
    // Folds one found code into the collected one: the first sets it, a
    // different one makes it 1 ("Verschieden"), which then stays.
    static void Falte(eKoordRefSys& gesammelt, eKoordRefSys code);
    // The version is haupt.unter or later.
    static bool AbVersion(Version const& version, int haupt, int unter);
    // 25832 and 25833, whose eastings may carry the zone number in front.
    static bool IstZonensystem(eKoordRefSys krs);
    // A transformed position lies where the target's axes reach (finite; a
    // geographic latitude within 90 degrees, a longitude within 180).
    static bool ImZielbereich(Transformierer const* transformierer, eKoordRefSys ziel, double x, double y);
    // The environment's transformer for the target. AbbruchFehler 0xA0490001
    // without one; KoordinatensystemUngueltig 0xA0490102 for a target it does
    // not support; the origin is named in the exception. Lent by the environment.
    static Transformierer* GibZieltransformierer(eKoordRefSys ziel, VerdilObjekt* herkunft);
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE

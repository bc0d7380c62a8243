#pragma once
// What the converter bases need of profiles and datasets that they cannot reach
// themselves yet: the profile check of a dataset and the merge of its symbolic
// objects. The areas that own them register their table at load; until then
// both services throw the kernel's error (AbbruchFehler), so that a check is
// never taken as passed.

#include "base/Anschluss.h"

namespace Verdil {

class Datenbestand;

struct Konverterdienste {
    // True unless the dataset has a profile other than the standard one that
    // does not admit all its objects (those are reported as warnings).
    bool (*PruefeProfil)(Datenbestand* bestand);
    // Datenbestand::VerschmelzeSymbolischeObjekte with the identifier repair.
    void (*VerschmelzeSymbolischeObjekte)(Datenbestand* bestand, bool kennungKorrektur);
};

Anschluss<Konverterdienste>& GibKonverterdienste();

// The profile check of readers and writers: true when checking is off or no
// dataset is given, else the registered check.
bool PruefeProfilFalls(bool pruefen, Datenbestand* bestand);

} // namespace Verdil

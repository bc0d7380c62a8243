#pragma once
// What the converter bases need of profiles and datasets: the profile check of a
// dataset and the merge of its symbolic objects. The load initialiser registers
// the kernel's table (RegistriereKonverterdienste); tests may put their own in
// place. Unregistered, both services throw the kernel's error (AbbruchFehler),
// so that a check is never taken as passed.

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

// Registers the kernel's table: the dataset's profile, unless it is the
// standard profile, must admit every object; the merge is the dataset's own.
// Called once by the load initialiser.
void RegistriereKonverterdienste();

// The profile check of readers and writers: true when checking is off or no
// dataset is given, else the registered check.
bool PruefeProfilFalls(bool pruefen, Datenbestand* bestand);

} // namespace Verdil

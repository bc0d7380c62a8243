#pragma once
// What a dataset needs of its profile, which sits in an area above the domain
// objects: the profile's schema version and its set of the datasets that use
// it. The profile area registers its table at load.

#include "base/Anschluss.h"

namespace Verdil {

class Datenbestand;
class Profil;
class Version;

struct Profildienste {
    // Profil::GibVersion.
    Version const* (*GibVersion)(Profil const* profil);
    // The profile's set of datasets: enter and leave.
    void (*Eintragen)(Profil const* profil, Datenbestand* bestand);
    void (*Austragen)(Profil const* profil, Datenbestand* bestand);
};

Anschluss<Profildienste>& GibProfildienste();

} // namespace Verdil

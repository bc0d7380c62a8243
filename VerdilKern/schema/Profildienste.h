#pragma once
// What the catalogue and the datasets need of the profiles, which sit above
// both: the profile's schema version, whether it allows a type or a property,
// the members it lists for a data-type property, and its set of the datasets
// that use it. The profiles register their table at load; until
// then an enumerator of a profile, and a dataset given a profile, throw
// AbbruchFehler.

#include "base/Anschluss.h"

#include <vector>

namespace Verdil {

class Datenbestand;
class Eigenschaft;
class Objektart;
class Profil;
class Version;

struct Profildienste {
    // The version whose types the profile restricts; null when it has none.
    Version const* (*GibVersion)(Profil const* profil);
    // Whether the profile allows the type (Profil::IstZugelassen).
    bool (*IstZugelassen)(Profil const* profil, Objektart const* art);
    // The profile's set of datasets: enter and leave.
    void (*Eintragen)(Profil const* profil, Datenbestand* bestand);
    void (*Austragen)(Profil const* profil, Datenbestand* bestand);
    // Whether the profile keeps the property (Profil::IstZugelassen).
    bool (*IstEigenschaftZugelassen)(Profil const* profil, Eigenschaft const* eigenschaft);
    // Appends the properties of the member records the profile holds for a
    // data-type property, in the profile's order; nothing without a record.
    void (*GibBestandteile)(Profil const* profil, Eigenschaft const* eigenschaft,
                            std::vector<Eigenschaft const*>& ziel);
};

// The profiles as the catalogue and the datasets reach them.
Anschluss<Profildienste>& GibProfildienste();

} // namespace Verdil

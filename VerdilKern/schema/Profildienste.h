#pragma once
// What the object-type enumerator of a profile needs of the profiles, which sit
// above the catalogue: the profile's schema version and whether it allows a
// type. The profiles register their table at load; until then an enumerator of
// a profile throws AbbruchFehler.

#include "base/Anschluss.h"

namespace Verdil {

class Objektart;
class Profil;
class Version;

struct Profildienste {
    // The version whose types the profile restricts; null when it has none.
    Version const* (*GibVersion)(Profil const* profil);
    // Whether the profile allows the type (Profil::IstZugelassen).
    bool (*IstZugelassen)(Profil const* profil, Objektart const* art);
};

// The profiles as the object-type enumerator reaches them.
Anschluss<Profildienste>& GibProfildienste();

} // namespace Verdil

#pragma once
// What the validation of datasets and domain objects needs of the profiles,
// which sit above them: the profile's name, its object counts, and whether it
// admits a code-list version, an object, or an object's key. The profiles
// register the table at load; until then validating a dataset that has a
// profile throws AbbruchFehler.

#include "base/Anschluss.h"

#include <utility>

namespace Verdil {

class Eigenschaft;
class Fachobjekt;
class FblVersion;
class Objektart;
class Profil;
class Text;

struct Profilpruefdienste {
    Text (*GibName)(Profil const* profil);
    // (minimum, maximum) objects of the type; 0x7FFFFFFF for no maximum.
    std::pair<unsigned int, unsigned int> (*GibKardinalitaet)(Profil const* profil, Objektart const* art);
    bool (*LaesstFblZu)(Profil const* profil, FblVersion* version);
    // Reports its own findings.
    bool (*LaesstObjektZu)(Profil const* profil, Fachobjekt const* objekt);
    // The object's value of the key property is allowed.
    bool (*LaesstSchluesselZu)(Profil const* profil, Fachobjekt const* objekt, Eigenschaft const* schluessel);
};

Anschluss<Profilpruefdienste>& GibProfilpruefdienste();

} // namespace Verdil

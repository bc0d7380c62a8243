#pragma once
// What the schema reflection needs of the built-in rule sets, which sit above it
// in the profile area: the version texts of the three identifier-rule sets and
// the four registration functions. The rule sets register their table at load.

#include "base/Anschluss.h"

namespace Verdil {

struct Regelsatzdienste {
    // GibVersionKennungsregelnFlurstueck, ...Netz, ...Dienststelle.
    char const* (*GibVersionFlurstueck)();
    char const* (*GibVersionNetz)();
    char const* (*GibVersionDienststelle)();
    // RegistriereGeometrieregeln, RegistriereKennungsregelnFlurstueck, ...Netz,
    // ...Dienststelle: each fills the registry and returns true. Unconnected:
    // there are no rule sets, and false.
    bool (*RegistriereGeometrie)();
    bool (*RegistriereFlurstueck)();
    bool (*RegistriereNetz)();
    bool (*RegistriereDienststelle)();
};

// The rule sets as the schema reflection reaches them.
Anschluss<Regelsatzdienste>& GibRegelsatzdienste();

} // namespace Verdil

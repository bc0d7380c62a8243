#pragma once
// What the schema reflection needs of the built-in rule sets, which sit above it
// in the profile area: the version texts of the three identifier-rule sets. The
// rule sets register their table at load.

#include "base/Anschluss.h"

namespace Verdil {

struct Regelsatzdienste {
    // GibVersionKennungsregelnFlurstueck, ...Netz, ...Dienststelle.
    char const* (*GibVersionFlurstueck)();
    char const* (*GibVersionNetz)();
    char const* (*GibVersionDienststelle)();
};

// The rule sets as the schema reflection reaches them.
Anschluss<Regelsatzdienste>& GibRegelsatzdienste();

} // namespace Verdil

#pragma once
// What the environment needs of the datasets, which sit above it: the ending of
// its standard datasets when the instance goes. The domain objects register
// their table at load (objects/ObjektDienste.h).

#include "base/Anschluss.h"

namespace Verdil {

struct Bestandsdienste {
    // Unprotects, detaches from its profile and destroys every standard dataset.
    void (*VernichteStandardbestaende)();
};

Anschluss<Bestandsdienste>& GibBestandsdienste();

} // namespace Verdil

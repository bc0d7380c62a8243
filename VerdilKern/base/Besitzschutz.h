#pragma once
// The one rule for an object that another owns and lends (a value's geometry, a
// dataset's version, the environment's built-in transformer and transcoder): the
// owner protects it, so that its Vernichte refuses with ObjektGesichert
// (0xA0490003) whoever asks, a C, COM or C++ host alike, and lifts the
// protection before it destroys the object or gives it up. Owners that are no
// class of the object itself reach the protected flag here.

#include "VerdilObjekt.h"

namespace Verdil {

struct Besitzschutz {
    static void Setze(VerdilObjekt const& objekt, bool an) { objekt.Schuetze(an); }
};

} // namespace Verdil

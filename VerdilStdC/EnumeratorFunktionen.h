#pragma once
// What the generated enumerator functions call beyond the kernel's operations.
// The results' classes are complete here, for the wrappers that hand them out.

#include "Geometrie.h"
#include "Version.h"

namespace Verdil {
class Enumerator;
} // namespace Verdil

namespace Verdil::StdC {

// The current version of the enumerator as a new Version owned by the caller: a
// version enumerator makes one on every call, a version any other enumerator lends
// is copied, so that the caller frees every version it receives.
Version* NeueVersion(Enumerator const* enumerator);

// The current geometry of the enumerator as a new geometry owned by the caller: a
// geometry's own enumerator makes one for every component, the geometry a value's
// enumerator lends is copied (the value keeps its own), so that the caller frees
// every geometry it receives. Null when the enumerator gives none.
Geometrie* NeueGeometrie(Enumerator const* enumerator);

} // namespace Verdil::StdC

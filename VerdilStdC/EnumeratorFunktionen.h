#pragma once
// What the generated enumerator functions call beyond the kernel's operations.
// The results' classes are complete here, for the wrappers that hand them out.

#include "Fassadenhilfen.h"
#include "Geometrie.h"
#include "Version.h"

namespace Verdil::StdC {

// The current version and the current geometry as new objects the caller frees
// (Fassadenhilfen.h).
using Fassade::NeueGeometrie;
using Fassade::NeueVersion;

} // namespace Verdil::StdC

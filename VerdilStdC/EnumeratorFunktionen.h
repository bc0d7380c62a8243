#pragma once
// What the generated enumerator functions call beyond the kernel's operations.
// The results' classes are complete here, for the wrappers that hand them out.

#include "Fassadenhilfen.h"
#include "Geometrie.h"
#include "Version.h"

namespace Verdil::StdC {

// The current version as a new object the caller frees, the current geometry
// lent (Fassadenhilfen.h).
using Fassade::LeiheGeometrie;
using Fassade::NeueVersion;

} // namespace Verdil::StdC

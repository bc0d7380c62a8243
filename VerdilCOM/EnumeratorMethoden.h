#pragma once
// What the generated enumerator methods call beyond the kernel's operations.
// The results' classes are complete here, for the methods that hand them out.

#include "Fassadenhilfen.h"

#include <Geometrie.h>
#include <Version.h>

namespace Verdil::COM {

// The current version as a new object the client frees, the current geometry
// lent, as the C interface hands them out (Fassadenhilfen.h).
using Fassade::LeiheGeometrie;
using Fassade::NeueVersion;

} // namespace Verdil::COM

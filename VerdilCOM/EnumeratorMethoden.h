#pragma once
// What the generated enumerator methods call beyond the kernel's operations.

#include "Fassadenhilfen.h"

namespace Verdil::COM {

// The current version as a new Version the client frees, as the C interface
// hands it out (Fassadenhilfen.h).
using Fassade::NeueVersion;

} // namespace Verdil::COM

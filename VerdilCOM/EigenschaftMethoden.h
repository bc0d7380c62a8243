#pragma once
// What the generated property methods call beyond the kernel's operations.

#include "Fassadenhilfen.h"

namespace Verdil::COM {

// A property by name, 0 where the type has none, as the C interface looks it up
// (Fassadenhilfen.h).
using Fassade::EigenschaftOderNull;

} // namespace Verdil::COM

#pragma once
// What the generated property functions call beyond the kernel's operations.

#include "Fassadenhilfen.h"

namespace Verdil::StdC {

// A property by name, 0 where the type has none (Fassadenhilfen.h).
using Fassade::EigenschaftOderNull;

} // namespace Verdil::StdC

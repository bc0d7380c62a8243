#pragma once
// What the generated generator methods call beyond the kernel's operations.

#include "Fassadenhilfen.h"

namespace Verdil::COM {

// One domain object written, pinned for the call (Fassadenhilfen.h).
using Fassade::EntladeObjekt;

} // namespace Verdil::COM

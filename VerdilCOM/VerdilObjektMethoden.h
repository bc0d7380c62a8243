#pragma once
// What the generated object and exception methods call beyond the kernel's
// operations, as the C interface calls it.

#include "Fassadenhilfen.h"

namespace Verdil::COM {

// The description enumerator, and the object an exception names in the form a
// handle takes (Fassadenhilfen.h).
using Fassade::Beschreibung;
using Fassade::GenanntesObjekt;

} // namespace Verdil::COM

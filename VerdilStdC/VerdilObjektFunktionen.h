#pragma once
// What the generated object and exception functions call beyond the kernel's
// operations.

#include "Fassadenhilfen.h"

namespace Verdil::StdC {

// The description enumerator, and the object an exception names in the form a
// handle takes (Fassadenhilfen.h).
using Fassade::Beschreibung;
using Fassade::GenanntesObjekt;

} // namespace Verdil::StdC

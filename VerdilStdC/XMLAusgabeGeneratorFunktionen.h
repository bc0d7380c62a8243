#pragma once
// What the generated generator functions call beyond the kernel's operations.

#include "Fassadenhilfen.h"

namespace Verdil::StdC {

// One domain object written, pinned for the call (Fassadenhilfen.h).
using Fassade::EntladeObjekt;

} // namespace Verdil::StdC

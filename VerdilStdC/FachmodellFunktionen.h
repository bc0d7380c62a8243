#pragma once
// What the generated domain-model functions call beyond the kernel's operations.

#include "Fachmodell.h"
#include "Fassadenhilfen.h"

namespace Verdil::StdC {

// A model by name, the schema database's own when it knows it (Fassadenhilfen.h).
using Fassade::GibFachmodell;

} // namespace Verdil::StdC

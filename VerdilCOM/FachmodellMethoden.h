#pragma once
// What the generated domain-model methods call beyond the kernel's operations.

#include "Fassadenhilfen.h"

#include <Fachmodell.h>

namespace Verdil::COM {

// A model by name, the schema database's own when it knows it, as the C
// interface gives it (Fassadenhilfen.h).
using Fassade::GibFachmodell;

} // namespace Verdil::COM

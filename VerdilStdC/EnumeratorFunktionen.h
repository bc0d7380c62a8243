#pragma once
// What the generated enumerator functions call beyond the kernel's operations.

#include "Fassadenhilfen.h"

namespace Verdil::StdC {

// The current version as a new Version the caller frees (Fassadenhilfen.h).
using Fassade::NeueVersion;

} // namespace Verdil::StdC

#pragma once
// The step of the kernel's load initialiser that belongs to the exception family:
// the stack walker is made before any exception can ask for it.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// Creates the stack walker and its lock and loads what a walk needs.
void BereiteStapelwalkerVor();

} // namespace Verdil

VERDIL_PRIVAT_ENDE

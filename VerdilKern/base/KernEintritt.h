#pragma once
// Steps of the kernel's load initialiser that belong to the exception family.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// Creates the stack walker and its lock and loads what a walk needs.
void BereiteStapelwalkerVor();

} // namespace Verdil

VERDIL_PRIVAT_ENDE

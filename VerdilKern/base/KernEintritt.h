#pragma once
// Steps of the kernel's load initialiser that belong to the exception family.

namespace Verdil {

// Creates the stack walker and its lock and loads what a walk needs.
void BereiteStapelwalkerVor();

} // namespace Verdil

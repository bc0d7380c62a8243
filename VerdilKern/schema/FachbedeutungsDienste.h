#pragma once
// The code lists' registrations with the hooks of the areas below them; called
// by the load initialiser.

namespace Verdil {

// The table search of the built-in lists and of the lists read from files, for
// the environment's code-list lookup (environment/Fachbedeutungsdienste.h).
void RegistriereFachbedeutungsdienste();

} // namespace Verdil

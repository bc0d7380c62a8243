#pragma once
// The values' registrations with the hooks of the areas below them; called by
// the load initialiser.

namespace Verdil {

// The description lines of the object base and their enumerator
// (base/Objektdienste.h).
void RegistriereBeschreibungsdienste();

} // namespace Verdil

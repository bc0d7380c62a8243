#pragma once
// The profiles' registrations with the hooks of the areas below them; called by
// the load initialiser.

namespace Verdil {

// The notice of a changed profile path for the environment
// (environment/Profilpfaddienste.h) and the readers of the profile enumerators
// for Enumerator::GibObjekt (values/Katalogenumeratoren.h).
void RegistriereProfildienste();

} // namespace Verdil

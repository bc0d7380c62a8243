#pragma once
// The schema catalogue's registrations with the hooks of the areas below it;
// called by the load initialiser.

namespace Verdil {

// The clean-up, the read test and the database texts for the environment
// (environment/Schemadienste.h).
void RegistriereSchemadienste();

} // namespace Verdil

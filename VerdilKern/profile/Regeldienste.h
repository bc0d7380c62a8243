#pragma once
// The rule sets' registrations: with the schema catalogue's hook (version texts
// and registration functions, schema/Regelsatzdienste.h), and the rule sets
// themselves, once at load and again through the environment's initialisers.
// Called by the load initialiser.

namespace Verdil {

void RegistriereRegeldienste();

} // namespace Verdil

#pragma once
// The geometry's registrations with the hooks of the areas below it; called by
// the load initialiser.

namespace Verdil {

// The default transformers, the transformer caches and the set-up for the
// environment (environment/Geometriedienste.h).
void RegistriereGeometriedienste();

} // namespace Verdil

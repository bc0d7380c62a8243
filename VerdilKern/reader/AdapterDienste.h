#pragma once
// What the XML adapter hands the environment at load: every making of the
// environment fills the adapter's fixed vocabulary anew.

namespace Verdil {

// Called once by the load initialiser.
void RegistriereAdapterdienste();

} // namespace Verdil

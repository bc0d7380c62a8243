#pragma once
// Registers the channel's services with the environment (load initialiser).

namespace Verdil {

void RegistriereKommunikationsdienste();

} // namespace Verdil

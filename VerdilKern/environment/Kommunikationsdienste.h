#pragma once
// What the environment needs of the communication channel, which sits above it:
// its clean-up ends the channel first. The channel registers its table at load
// (tasks/KommunikationsDienste.h); unconnected, there is nothing to end.

#include "base/Anschluss.h"

namespace Verdil {

struct Kommunikationsdienste {
    // Kommunikationskanal::BeendeSofort.
    void (*BeendeSofort)();
};

Anschluss<Kommunikationsdienste>& GibKommunikationsdienste();

} // namespace Verdil

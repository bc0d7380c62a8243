#pragma once
// The environment's side of the page store: the settings a store starts with,
// its verbose report and the message channel for what fails while it closes.

#pragma GCC visibility push(hidden)

namespace Verdil {

// Registers it with the page store (PasUmgebung); the kernel's load initialiser
// has it called before anything makes a handle.
void RegistriereSeitenspeicherumgebung();

} // namespace Verdil

#pragma GCC visibility pop

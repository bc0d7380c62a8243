#pragma once
// The domain objects' registrations with the hooks of the areas below them;
// called by the load initialiser.

namespace Verdil {

// The page store behind the proxies of the object base (base/Objektdienste.h)
// and the type names of the code-list lookup (environment/Fachbedeutungsdienste.h).
void RegistriereFachobjektdienste();
// The ending of the environment's standard datasets (environment/Bestandsdienste.h);
// registered by RegistriereFachobjektdienste.
void RegistriereBestandsdienste();
// The entries of key tables (schema/Eintragsdienste.h) and the default text
// rules of the catalogue's rule records (Schema::SetzeTextregeln).
void RegistriereKatalogobjektdienste();

} // namespace Verdil

#pragma once
// The server's registration scripts in the registrar's language
// (platform/com/Registrar.h), built in from VerdilCOM.rgs and Typbibliothek.rgs.

namespace Verdil::COM {

// The keys of the class, its ProgIDs, its AppID and its interface.
extern char const kKlassenskript[];
// The type library's keys, which name the module that carries it.
extern char const kTypbibliothekskript[];

} // namespace Verdil::COM

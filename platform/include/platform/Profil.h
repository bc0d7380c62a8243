#pragma once
// The process's view of its installation: environment variables, the profile
// directories of the user and of all users, the working directory and the
// directory of a loaded module. Paths are 8-bit strings as the file system takes
// them.

#include <string>

namespace Verdil::Plattform {

// The variable's value; empty when it is unset.
std::string LiesUmgebungsvariable(char const* name);

// The user's profile directory: USERPROFILE when set and not empty, else HOME.
std::string GibBenutzerprofil();
// The profile directory of all users: ALLUSERSPROFILE when set and not empty,
// else the system's configuration directory /etc.
std::string GibAllgemeinesProfil();

// The current working directory; empty when it cannot be read.
std::string GibArbeitsverzeichnis();

// The full path of the module (shared library or program) that holds the given
// address, links resolved; empty when the address belongs to none.
std::string GibModuldatei(void const* adresseImModul);
// The directory of the module (shared library or program) that holds the given
// address, without a trailing separator; empty when the address belongs to none.
std::string GibModulverzeichnis(void const* adresseImModul);

} // namespace Verdil::Plattform
